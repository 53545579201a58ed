// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/save_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr int kLockWaitMs = 5000;

QStringList readEntries(const QString& record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Changes the record under its lock: change gets the entries and returns them as they are to be.
template <typename Change>
bool changeEntries(Change change)
{
    const QString record = save_record::recordPath();
    if (!QDir().mkpath(QFileInfo(record).absolutePath()))
        return false;
    QLockFile lock(record + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return false;
    const QStringList before = readEntries(record);
    const QStringList after = change(before);
    if (after == before)
        return true;
    // Put in place whole, and written through to the disk (as QSaveFile commits) before the
    // save makes its file, so that the entry outlasts a power cut that the file outlasts.
    QSaveFile file(record);
    return file.open(QIODevice::WriteOnly) && file.write(after.join(u'\n').toUtf8() + '\n') >= 0 && file.commit();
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

QStringList entries() { return readEntries(recordPath()); }

}  // namespace save_record
