// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QString>

// A lock on a file that the system holds for this process while the object lives and lets
// go of however the process ends (a kill, a crash), so that another process can tell
// whether the holder still runs, or so that processes change something they share one at a
// time.
class FileLock {
public:
    // Takes the lock on the file at path, making the file when there is none; nothing when
    // another process holds it or the file cannot be made. The lock file goes with the lock.
    static std::unique_ptr<FileLock> tryLock(const QString& path);
    // Takes the lock on the file at path as tryLock does, waiting up to waitMs for another
    // process to let go of it. The lock file stays for the next holder: removing it would let
    // a process that opened it just before take a lock on a file that no longer guards anything.
    static std::unique_ptr<FileLock> waitForLock(const QString& path, int waitMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    FileLock(QString path, void* handle, bool removedWithLock);

    QString path_;
    void* handle_;  // the open file that carries the lock
    bool removedWithLock_;
};
