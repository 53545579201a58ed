// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/file_lock.h"

#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

// Tries to take the lock until it is taken, it cannot be, or waitMs have passed; take returns
// whether it should be tried again.
template <typename Take>
void retryFor(int waitMs, Take take)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (take() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

FileLock::FileLock(QString path, void* handle, bool removedWithLock)
    : path_(std::move(path)), handle_(handle), removedWithLock_(removedWithLock)
{}

#ifdef Q_OS_WIN

namespace {

// The file opened with no sharing, which cannot be opened again while the handle lives;
// nothing when it is open already or cannot be made.
HANDLE openAlone(const QString& path, DWORD flags)
{
    return CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | flags, nullptr);
}

}  // namespace

// The system deletes the file as the handle closes.
std::unique_ptr<FileLock> FileLock::tryLock(const QString& path)
{
    const HANDLE handle = openAlone(path, FILE_FLAG_DELETE_ON_CLOSE);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    return std::unique_ptr<FileLock>(new FileLock(path, handle, true));
}

std::unique_ptr<FileLock> FileLock::waitForLock(const QString& path, int waitMs)
{
    HANDLE handle = INVALID_HANDLE_VALUE;
    retryFor(waitMs, [&] {
        handle = openAlone(path, 0);
        return handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION;
    });
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    return std::unique_ptr<FileLock>(new FileLock(path, handle, false));
}

FileLock::~FileLock() { CloseHandle(static_cast<HANDLE>(handle_)); }

#else

namespace {

int openLockFile(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

void* handleOf(int fd) { return reinterpret_cast<void*>(std::intptr_t(fd)); }

}  // namespace

// flock: the lock belongs to the open file, which the system closes with the process.
std::unique_ptr<FileLock> FileLock::tryLock(const QString& path)
{
    const int fd = openLockFile(path);
    if (fd < 0)
        return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(path, handleOf(fd), true));
}

std::unique_ptr<FileLock> FileLock::waitForLock(const QString& path, int waitMs)
{
    const int fd = openLockFile(path);
    if (fd < 0)
        return nullptr;
    bool taken = false;
    retryFor(waitMs, [&] {
        taken = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        return !taken && errno == EWOULDBLOCK;
    });
    if (!taken) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(path, handleOf(fd), false));
}

// Removed while still locked, so that no other process takes a lock on a file about to go.
FileLock::~FileLock()
{
    if (removedWithLock_)
        ::unlink(QFile::encodeName(path_).constData());
    ::close(int(reinterpret_cast<std::intptr_t>(handle_)));
}

#endif
