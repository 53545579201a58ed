// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/save_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "runtime/file_lock.h"

namespace {

constexpr int kLockWaitMs = 5000;

QStringList entriesIn(const QByteArray& bytes) { return QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts); }

std::unique_ptr<FileLock> lockRecord(const QString& record)
{
    return FileLock::waitForLock(record + QStringLiteral(".lock"), kLockWaitMs);
}

// Changes the record under its lock: change gets the entries and returns them as they are to be.
template <typename Change>
bool changeEntries(Change change)
{
    const QString record = save_record::recordPath();
    if (!QDir().mkpath(QFileInfo(record).absolutePath()))
        return false;
    const std::unique_ptr<FileLock> lock = lockRecord(record);
    if (!lock)
        return false;
    QFile file(record);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const QByteArray old = file.readAll();
    const QStringList before = entriesIn(old);
    const QStringList after = change(before);
    if (after == before)
        return true;
    // Written over the old record in one write, padded with empty lines to its length, so that
    // a kill leaves the old record or the new one and no part of an entry. Nothing is synced: a
    // power cut can only lose the latest entries, which leaves the files they name where they
    // are, or bring back entries taken out, whose files are gone or no longer marked; a file is
    // removed only while it is both recorded and marked.
    QByteArray bytes = after.join(u'\n').toUtf8() + '\n';
    if (bytes.size() < old.size())
        bytes.append(old.size() - bytes.size(), '\n');
    return file.seek(0) && file.write(bytes) == bytes.size();
}

}  // namespace

namespace save_record {

QString recordPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("saves-in-progress"));
}

bool enter(const QString& path)
{
    return changeEntries([&](QStringList entries) {
        if (!entries.contains(path))
            entries.append(path);
        return entries;
    });
}

void remove(const QString& path)
{
    changeEntries([&](QStringList entries) {
        entries.removeAll(path);
        return entries;
    });
}

QStringList entries()
{
    // Read under the lock, so that no change is seen half made; without one (the state folder
    // cannot be written), as it is.
    const QString record = recordPath();
    const std::unique_ptr<FileLock> lock = lockRecord(record);
    QFile file(record);
    return file.open(QIODevice::ReadOnly) ? entriesIn(file.readAll()) : QStringList();
}

}  // namespace save_record
