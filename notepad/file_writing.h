// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

// Saves text to the file at path in the notepad's file format: the reason in Russian when it
// could not, nothing when it did. A file of one name is written aside and put in place of
// the old one only when complete, keeping its permissions and, as far as the user may set
// them, its owner and group; a file with more names (hard links), in a folder the user may
// not write, or another user's in a shared sticky folder, is written in place. Either way the
// file, and the folder's new entry, are on the disk before the save reports success. Anything
// that is not a regular file, or a symbolic link to one, is left alone, and so is a link that
// another user may have planted (FileKind::UntrustedLink). Leftovers of earlier saves of the
// file that were cut short go first.
std::optional<QString> saveNotepadFile(const QString& path, const QString& text);

// Removes what saves of the file at path that were cut short left beside it: a save writes
// "name.XXXXXX" first, entered in the record of saves (save_record), and a save killed half
// way leaves both. Only files that are in the record and still carry the mark of an
// unfinished save (isUnfinishedLeftover) go, once no save is writing them any more; a file
// that only looks like one is never touched.
void removeLeftoverSaves(const QString& path);
