#pragma once

#include <QString>

class QFileDevice;

// What the file system holds at a path, following symbolic links.
enum class FileKind {
    Missing,    // nothing, or a symbolic link to nothing
    Regular,    // a regular file
    Folder,
    NamedPipe,  // a FIFO
    Device,     // a character or block device
    Socket,
    LinkLoop,   // symbolic links that lead round in a circle, or too far
    Other,
};
FileKind fileKindAt(const QString& path);

// How many names (hard links) the file at path has, following symbolic links; 1 when it
// cannot be told.
int hardLinkCount(const QString& path);

// Gives the new file open in file the owner and group of the file at oldPath, as far as the
// user running the program may set them; nothing happens where the system has no such owners.
void keepOwnerAndGroup(QFileDevice& file, const QString& oldPath);

// Whether the file at path belongs to the user running the program.
bool ownedByThisUser(const QString& path);
