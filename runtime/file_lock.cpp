// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/file_lock.h"

#include <cstdint>
#include <utility>

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

FileLock::FileLock(QString path, void* handle) : path_(std::move(path)), handle_(handle) {}

#ifdef Q_OS_WIN

// Opened with no sharing, the file cannot be opened again while the handle lives; the
// system deletes it as the handle closes.
std::unique_ptr<FileLock> FileLock::tryLock(const QString& path)
{
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    return std::unique_ptr<FileLock>(new FileLock(path, handle));
}

FileLock::~FileLock() { CloseHandle(static_cast<HANDLE>(handle_)); }

#else

// flock: the lock belongs to the open file, which the system closes with the process.
std::unique_ptr<FileLock> FileLock::tryLock(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(path, reinterpret_cast<void*>(std::intptr_t(fd))));
}

// Removed while still locked, so that no other process takes a lock on a file about to go.
FileLock::~FileLock()
{
    ::unlink(QFile::encodeName(path_).constData());
    ::close(int(reinterpret_cast<std::intptr_t>(handle_)));
}

#endif
