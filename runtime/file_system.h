// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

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
    Other,
};
FileKind fileKindAt(const QString& path);

// How many names (hard links) the file at path has, following symbolic links; 1 when it
// cannot be told.
int hardLinkCount(const QString& path);

// Gives the new file open in file the owner and group of the file at oldPath, as far as the
// user running the program may set them; nothing happens where the system has no such owners.
void keepOwnerAndGroup(QFileDevice& file, const QString& oldPath);

// A file being written aside is marked as unfinished while it is written: locked, and with
// the permissions no file of the user's has (writable by its owner alone, readable by no
// one), so that what a save killed half way leaves can be told from every other file.
// Marks the new file open in file, unless it is the file at finalPath itself (written in
// place); returns the permissions to give back, nothing when it was not marked.
std::optional<unsigned> markUnfinished(QFileDevice& file, const QString& finalPath);
void unmarkUnfinished(QFileDevice& file, unsigned permissions);
// Whether the file at path is one that markUnfinished marked and no one is writing any more:
// marked, of this user, of one name and not locked.
bool isUnfinishedLeftover(const QString& path);
