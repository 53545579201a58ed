// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/recovery_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString kPrefix = QStringLiteral("recovery-");
const QString kCopySuffix = QStringLiteral(".copy");
const QString kLockSuffix = QStringLiteral(".lock");
constexpr QFileDevice::Permissions kUserAlone = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString lockPathOf(const QString& copyPath) { return copyPath.chopped(kCopySuffix.size()) + kLockSuffix; }

}  // namespace

QString RecoveryFolder::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

RecoveryFolder::RecoveryFolder(const QString& path) : path_(path)
{
    if (QDir().mkpath(path_))
        QFile::setPermissions(path_, kUserAlone | QFileDevice::ExeOwner);
    // A program of the same process number that ran before may still be offering its copy;
    // the next free name is this one's then.
    const QString base = QDir(path_).filePath(kPrefix + QString::number(QCoreApplication::applicationPid()));
    for (int n = 1; !lock_ && n <= 100; ++n) {
        const QString name = n == 1 ? base : base + u'-' + QString::number(n);
        copyPath_ = name + kCopySuffix;
        lock_ = FileLock::tryLock(name + kLockSuffix);
    }
}

std::optional<RecoveryFolder::Abandoned> RecoveryFolder::claimAbandoned()
{
    if (QFileInfo::exists(copyPath_))
        return Abandoned{copyPath_, nullptr};
    // Told by name rather than by a name filter, whose pattern costs the start-up memory.
    const QFileInfoList files = QDir(path_).entryInfoList(QDir::Files, QDir::Time);
    for (const QFileInfo& copy : files) {
        if (!copy.fileName().startsWith(kPrefix) || !copy.fileName().endsWith(kCopySuffix))
            continue;
        const QString copyPath = copy.absoluteFilePath();
        if (std::unique_ptr<FileLock> lock = FileLock::tryLock(lockPathOf(copyPath)))
            return Abandoned{copyPath, std::move(lock)};
    }
    return std::nullopt;
}

bool RecoveryFolder::write(const QByteArray& bytes) const
{
    QSaveFile file(copyPath_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(kUserAlone);
    return file.write(bytes) == bytes.size() && file.commit();
}

void RecoveryFolder::removeCopy() const
{
    // Removing a file that is not there makes Qt translate the system's message, reading
    // Qt's translation at an end that has no copy to remove.
    const QFileInfo copy(copyPath_);
    if (copy.exists() || copy.isSymLink())
        QFile::remove(copyPath_);
}

void RecoveryFolder::release() { lock_.reset(); }

QString RecoveryFolder::keepAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QString base = path.chopped(kCopySuffix.size()) + u'-' + stamp;
    for (int n = 1; n <= 100; ++n) {
        const QString aside = (n == 1 ? base : base + u'-' + QString::number(n)) + QStringLiteral(".unreadable");
        if (!QFileInfo::exists(aside) && QFile::rename(path, aside))
            return aside;
    }
    QFile::remove(path);
    return {};
}
