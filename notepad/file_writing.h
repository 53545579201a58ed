// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

// Saves text to the file at path in the notepad's file format: the reason in Russian when it
// could not, nothing when it did. A file of one name is written aside and put in place of
// the old one only when complete, keeping its permissions and, as far as the user may set
// them, its owner and group; a file with more names (hard links), or in a folder the user may
// not write, is written in place. Anything that is not a regular file, or a symbolic link to
// one, is left alone. Leftovers of earlier saves of the file that were cut short go first.
std::optional<QString> saveNotepadFile(const QString& path, const QString& text);

// Removes what saves of the file at path that were cut short left beside it: on file systems
// without unnamed temporary files, a save writes "name.XXXXXX" first and a save killed half
// way leaves it. Only such files that the notepad's own saves marked as unfinished go, once
// no save is writing them any more.
void removeLeftoverSaves(const QString& path);
