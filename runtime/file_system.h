// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

class QFile;
class QFileDevice;

// What the file system holds at a path, following symbolic links.
enum class FileKind {
    Missing,  // nothing, or a symbolic link to nothing
    Regular,  // a regular file
    Folder,
    NamedPipe,  // a FIFO
    Device,     // a character or block device
    Socket,
    LinkLoop,  // symbolic links that lead round in a circle, or too far
    // A symbolic link that is not followed: in a folder that everyone may write and that
    // keeps its files to their owners (sticky, like the temporary folder), a link owned by
    // neither the user nor the folder's owner, which anyone could have planted there.
    UntrustedLink,
    TooLong,  // the path, or a name in it, is longer than the system allows
    Other,
};
FileKind fileKindAt(const QString& path);

// How many names (hard links) the file at path has, following symbolic links; 1 when it
// cannot be told.
int hardLinkCount(const QString& path);

// Gives the new file open in file the owner and group of the file at oldPath, as far as the
// user running the program may set them; nothing happens where the system has no such owners.
void keepOwnerAndGroup(QFileDevice& file, const QString& oldPath);

// Whether the user may put a new file in place of the file at path by renaming it there: not
// when the file is another user's in a sticky folder of another user's, where the system
// lets only their owners rename or remove files.
bool mayReplaceByRename(const QString& path);

// A file being written aside is marked as unfinished while it is written: locked, and with
// the permissions no file of the user's has (writable by its owner alone, readable by no
// one), so that what a save killed half way leaves can be told from every other file.
// Creates such a file at path, opened in file for writing; false when anything stands there
// already or it cannot be made. Nothing is marked where the system has no such permissions.
bool createUnfinished(QFile& file, const QString& path);
// The permissions to give a file written aside once it is complete: those of the file at
// finalPath, or those of a new file of the user's; nothing where the system has none.
std::optional<unsigned> finishedPermissions(const QString& finalPath);
void unmarkUnfinished(QFileDevice& file, unsigned permissions);
// Whether the file at path is one that markUnfinished marked and no one is writing any more:
// marked, of this user, of one name and not locked.
bool isUnfinishedLeftover(const QString& path);

// Starts writing what file holds so far to the disk without waiting for it, so that the
// syncFile that ends a long write has less left to wait for.
void startWriteBack(QFileDevice& file);
// Writes what file holds through to the disk, so that it survives a power cut: its bytes and
// what reading them back needs (its size), not its times.
bool syncFile(QFileDevice& file);
// Puts the file at from in place of the file at to, and writes the folder's new entry
// through to the disk as well; false, with both files as they were, when it could not.
bool replaceByRename(const QString& from, const QString& to);
