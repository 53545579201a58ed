// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QString>

// A lock on a file that the system holds for this process while the object lives and lets
// go of however the process ends (a kill, a crash), so that another process can tell
// whether the holder still runs. The lock file goes with the lock.
class FileLock {
public:
    // Takes the lock on the file at path, making the file when there is none; nothing when
    // another process holds it or the file cannot be made.
    static std::unique_ptr<FileLock> tryLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    FileLock(QString path, void* handle);

    QString path_;
    void* handle_;  // the open file that carries the lock
};
