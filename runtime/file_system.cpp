// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/file_system.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

FileKind fileKindAt(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileKind::Missing;
    if (info.isDir())
        return FileKind::Folder;
    return info.isFile() ? FileKind::Regular : FileKind::Other;
}

int hardLinkCount(const QString& path)
{
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    return known ? int(information.nNumberOfLinks) : 1;
}

// A new file takes its rights from its folder; there is no owner for a user to set.
void keepOwnerAndGroup(QFileDevice&, const QString&) {}

// Saves here write aside under names of their own; nothing is marked or taken for a leftover.
std::optional<unsigned> markUnfinished(QFileDevice&, const QString&) { return std::nullopt; }
void unmarkUnfinished(QFileDevice&, unsigned) {}
bool isUnfinishedLeftover(const QString&) { return false; }

#else

namespace {

bool statAt(const QString& path, struct stat& status)
{
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

}  // namespace

FileKind fileKindAt(const QString& path)
{
    struct stat status;
    if (!statAt(path, status))
        return errno == ELOOP ? FileKind::LinkLoop : FileKind::Missing;
    if (S_ISREG(status.st_mode))
        return FileKind::Regular;
    if (S_ISDIR(status.st_mode))
        return FileKind::Folder;
    if (S_ISFIFO(status.st_mode))
        return FileKind::NamedPipe;
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return FileKind::Device;
    if (S_ISSOCK(status.st_mode))
        return FileKind::Socket;
    return FileKind::Other;
}

int hardLinkCount(const QString& path)
{
    struct stat status;
    return statAt(path, status) ? int(status.st_nlink) : 1;
}

void keepOwnerAndGroup(QFileDevice& file, const QString& oldPath)
{
    struct stat old, written;
    if (!statAt(oldPath, old) || ::fstat(file.handle(), &written) != 0)
        return;
    if (old.st_uid == written.st_uid && old.st_gid == written.st_gid)
        return;
    // Only root may give a file away; a user may still give it any group of theirs.
    const bool given = ::fchown(file.handle(), old.st_uid, old.st_gid) == 0;
    if (!given && old.st_gid != written.st_gid && ::fchown(file.handle(), uid_t(-1), old.st_gid) != 0) {
        // Not a member of the old group either: the file keeps the user's own.
    }
}

namespace {

constexpr mode_t kUnfinished = S_IWUSR;

}  // namespace

std::optional<unsigned> markUnfinished(QFileDevice& file, const QString& finalPath)
{
    struct stat written, final;
    if (::fstat(file.handle(), &written) != 0)
        return std::nullopt;
    if (statAt(finalPath, final) && final.st_dev == written.st_dev && final.st_ino == written.st_ino)
        return std::nullopt;
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) != 0 || ::fchmod(file.handle(), kUnfinished) != 0)
        return std::nullopt;
    return unsigned(written.st_mode & 07777);
}

void unmarkUnfinished(QFileDevice& file, unsigned permissions)
{
    if (::fchmod(file.handle(), mode_t(permissions)) != 0) {
        // The file keeps owner-only rights, which the failed save reports no further.
    }
}

bool isUnfinishedLeftover(const QString& path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)
        || (status.st_mode & 07777) != kUnfinished || status.st_uid != ::geteuid() || status.st_nlink != 1)
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A save still writing holds the lock; one that was killed let it go.
    const bool abandoned = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return abandoned;
}

#endif
