// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "runtime/file_lock.h"

class QByteArray;

// The folder of the recovery copies, one a running program: recovery-<pid>.copy beside its
// lock recovery-<pid>.lock, which the program holds while it runs. A copy whose lock no one
// holds was left by a program that ended without its questions.
class RecoveryFolder {
public:
    // Makes the folder (readable by the user alone) and takes this program's lock.
    explicit RecoveryFolder(const QString& path);
    // The folder in the user's state folder.
    static QString standardPath();

    // The copy of a program no longer running, this program's own name first, then the newest:
    // its lock is held until the object goes, so that no other program starting now offers it.
    struct Abandoned {
        QString path;
        std::unique_ptr<FileLock> lock;  // none for this program's own name, which its own lock covers
    };
    std::optional<Abandoned> claimAbandoned();

    // Writes this program's copy atomically, readable by the user alone; false when it could
    // not be written.
    bool write(const QByteArray& bytes) const;
    // Removes this program's copy and, at its end, lets go of its lock.
    void removeCopy() const;
    void release();

    // Renames a copy that cannot be read so that it is offered no more: the new path, or empty
    // when it could not be renamed (then it is removed).
    static QString keepAside(const QString& path);

    const QString& copyPath() const { return copyPath_; }

private:
    QString path_;
    QString copyPath_;
    std::unique_ptr<FileLock> lock_;
};
