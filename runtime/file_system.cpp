// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <string>

#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

namespace {

// The path in the form that Windows takes at any length (\\?\), as Qt passes paths to it.
std::wstring longPath(const QString& path)
{
    const QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.startsWith(QLatin1String("\\\\")))
        return (QStringLiteral("\\\\?\\UNC\\") + native.mid(2)).toStdWString();
    return (QStringLiteral("\\\\?\\") + native).toStdWString();
}

}  // namespace

FileKind fileKindAt(const QString& path)
{
    const QFileInfo info(path);
    if (GetFileAttributesW(longPath(path).c_str()) == INVALID_FILE_ATTRIBUTES
        && GetLastError() == ERROR_FILENAME_EXCED_RANGE)
        return FileKind::TooLong;
    if (!info.exists())
        return FileKind::Missing;
    if (info.isDir())
        return FileKind::Folder;
    return info.isFile() ? FileKind::Regular : FileKind::Other;
}

int hardLinkCount(const QString& path)
{
    const HANDLE file = CreateFileW(longPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    return known ? int(information.nNumberOfLinks) : 1;
}

// A new file takes its rights from its folder; there is no owner for a user to set.
void keepOwnerAndGroup(QFileDevice&, const QString&) {}

// Renaming over a file needs only the right to delete it, which a sticky folder cannot take away.
bool mayReplaceByRename(const QString&) { return true; }

// Nothing is marked or taken for a leftover here.
bool createUnfinished(QFile& file, const QString& path)
{
    file.setFileName(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}
std::optional<unsigned> finishedPermissions(const QString&) { return std::nullopt; }
void unmarkUnfinished(QFileDevice&, unsigned) {}
bool isUnfinishedLeftover(const QString&) { return false; }

// Windows has no call that starts a file's write-back without waiting for it: the flush at
// the end writes it all.
void startWriteBack(QFileDevice&) {}

bool syncFile(QFileDevice& file)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
}

// The folder has no handle of its own to flush: the move is written through instead.
bool replaceByRename(const QString& from, const QString& to)
{
    return MoveFileExW(longPath(from).c_str(), longPath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

#else

namespace {

bool statAt(const QString& path, struct stat& status)
{
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

bool lstatAt(const QString& path, struct stat& status)
{
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// A folder that everyone may write and in which only a file's owner (or the folder's) may
// rename or remove it.
bool isSharedStickyFolder(const struct stat& folder)
{
    return S_ISDIR(folder.st_mode) && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
}

// The system's own rule for following links (fs.protected_symlinks), applied to every link
// on the way to path, as the program resolves links itself where the system would not.
bool crossesUntrustedLink(const QString& path)
{
    constexpr int kMostLinksFollowed = 40;  // as the system follows
    QString current = QFileInfo(path).absoluteFilePath();
    for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
        const QStringList names = current.split(u'/', Qt::SkipEmptyParts);
        QString folder = QStringLiteral("/");
        bool linkFound = false;
        for (qsizetype i = 0; i < names.size() && !linkFound; ++i) {
            const QString here = QDir(folder).filePath(names[i]);
            struct stat link, parent;
            if (!lstatAt(here, link))
                return false;
            if (!S_ISLNK(link.st_mode)) {
                folder = here;
                continue;
            }
            if (statAt(folder, parent) && isSharedStickyFolder(parent) && link.st_uid != ::geteuid()
                && link.st_uid != parent.st_uid)
                return true;
            const QString target = QFile::symLinkTarget(here);
            if (target.isEmpty())
                return false;
            const QStringList rest = names.mid(i + 1);
            current = QDir::cleanPath(rest.isEmpty() ? target : target + u'/' + rest.join(u'/'));
            linkFound = true;
        }
        if (!linkFound)
            return false;
    }
    return false;
}

}  // namespace

FileKind fileKindAt(const QString& path)
{
    if (crossesUntrustedLink(path))
        return FileKind::UntrustedLink;
    struct stat status;
    if (!statAt(path, status)) {
        if (errno == ENAMETOOLONG)
            return FileKind::TooLong;
        return errno == ELOOP ? FileKind::LinkLoop : FileKind::Missing;
    }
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

bool mayReplaceByRename(const QString& path)
{
    struct stat file, folder;
    if (::geteuid() == 0 || !statAt(path, file) || !statAt(QFileInfo(path).absolutePath(), folder))
        return true;
    return !(folder.st_mode & S_ISVTX) || file.st_uid == ::geteuid() || folder.st_uid == ::geteuid();
}

bool createUnfinished(QFile& file, const QString& path)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kUnfinished);
    if (fd < 0)
        return false;
    // Marked in full whatever the user's umask took from the mode it was created with.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fchmod(fd, kUnfinished) != 0
        || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(QFile::encodeName(path).constData());
        return false;
    }
    return true;
}

std::optional<unsigned> finishedPermissions(const QString& finalPath)
{
    struct stat final;
    if (statAt(finalPath, final))
        return unsigned(final.st_mode & 07777);
    // The umask can only be read by setting it; the program sets it nowhere else.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return unsigned(0666 & ~mask);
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

void startWriteBack(QFileDevice& file)
{
    if (::sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE) != 0) {
        // Only a head start: the sync at the end writes the file all the same.
    }
}

// The file's times are left out: what a save needs back after a power cut is its bytes.
bool syncFile(QFileDevice& file) { return ::fdatasync(file.handle()) == 0; }

// The file replaced is held open across the rename and let go on a thread of its own once
// the folder is synced: its blocks are freed then, not in the rename, nor in what the
// folder's sync waits for.
bool replaceByRename(const QString& from, const QString& to)
{
    const int replaced = ::open(QFile::encodeName(to).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        if (replaced >= 0)
            ::close(replaced);
        return false;
    }
    const int folder =
        ::open(QFile::encodeName(QFileInfo(to).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        if (::fsync(folder) != 0) {
            // Some file systems cannot sync a folder; the file is in place all the same.
        }
        ::close(folder);
    }
    if (replaced >= 0)
        std::thread([replaced] { ::close(replaced); }).detach();
    return true;
}

#endif
