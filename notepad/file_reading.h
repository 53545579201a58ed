// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <variant>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "notepad/text_file_format.h"

// Why a file could not be opened in the notepad.
enum class OpenFailure {
    NoFile,          // nothing at that path, or it vanished before it could be read
    Folder,          // a folder stands there
    NotRegularFile,  // a device or a named pipe, which could block or never end
    TooLarge,        // more bytes than the notepad holds, on the disk or as a save writes them
    TooManyLines,    // more lines than the notepad holds
    LineTooLong,     // a line longer than the text box lays out
    NotText,         // binary bytes (see isNotepadText)
    TooLongPath,     // the path, or a name in it, is longer than the system allows
    UntrustedLink,   // a link not followed (FileKind::UntrustedLink)
    Unreadable,      // the system refused to read it
};

// The largest file the notepad opens, in the bytes a save writes for its text (UTF-8, CR LF
// line ends): far beyond any list of variants, so that a large log still opens; the text box
// holds its characters in two bytes each.
inline constexpr qint64 kLargestNotepadFile = qint64(128) << 20;
// The most lines the notepad opens. Beside its characters, the text box takes memory for
// every line (the notepad benchmark's memory a line), so that a file within the byte limit
// that is all empty lines would take many times the memory of the largest file; this many
// lines take about as much as the characters of the largest file, and every file within the
// byte limit whose lines are 45 bytes or longer on average is within this limit as well.
inline constexpr qint64 kMostNotepadLines = 3'000'000;
// The longest line the notepad opens, in UTF-16 units. The text box lays a line out whole
// as soon as it shows it, in about 0.5 microseconds and 45 bytes a unit (measured: the notepad
// benchmark's long line), so a line of 10 million would take some 5 seconds and 450 MB; a
// line at this limit opens about as fast as 10 MB of short lines.
inline constexpr qsizetype kLongestNotepadLine = 1'000'000;
// What the limits leave beyond themselves for what saves add: each save ends the text with one
// more line end, so the file saved from the largest file the notepad opens opens again, for
// as many saves as this room holds.
inline constexpr qint64 kRoomForSaves = 1 << 16;

// The text that opening bytes read from a file adds (decodeNotepadFile), or why the notepad
// does not open them: binary bytes, or a text beyond the limits.
std::variant<NotepadText, OpenFailure> notepadTextOf(const QByteArray& bytes);

// Reads the file at path for the notepad's Open: notepadTextOf its bytes, or why it cannot be
// opened. Reads no more than the limit, however large the file grows.
std::variant<NotepadText, OpenFailure> readNotepadFile(const QString& path);
