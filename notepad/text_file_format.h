// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

class QIODevice;

// Writes the bytes a notepad file holds for a text: the text unchanged, its line ends
// included, followed by one CR LF, in UTF-8 whatever the locale, without a byte order
// mark, except before a text that itself starts with U+FEFF, which opening would otherwise
// take for one. A paragraph separator (U+2029, how the text box ends its lines inside) and a
// line separator (U+2028, Shift+Enter in the text box) are each written as CR LF, as the box
// shows them, so that the box's own text can be written as it is; U+0000, which would make
// the file one that opening refuses, and a surrogate without its partner are written as
// U+FFFD. The bytes go out in pieces, so that a long text is not copied whole once more;
// pieceWritten, when given, is called after each. False when the device took fewer bytes
// than it was given.
bool writeNotepadFile(QIODevice& device, const QString& text, const std::function<void()>& pieceWritten = {});

// What opening a file adds to the notepad.
struct NotepadText {
    // Every line of the file followed by CR LF. CR LF, a lone LF, a lone CR, U+2028 and
    // U+2029 each end a line, and a last line without an end gets one; an empty file adds
    // nothing. A character that the text box cannot hold as it is or that opening the saved
    // file would refuse (a lone surrogate, U+FDD0, U+FDD1, U+0000) becomes U+FFFD.
    QString lines;
    qsizetype lineCount = 0;
    qsizetype longestLine = 0;  // in UTF-16 units, without its line end
    qint64 utf8Bytes = 0;       // the size of lines in UTF-8: what a save writes for them
    // The bytes of a file read as UTF-8 that were not UTF-8, each sequence of them now U+FFFD.
    qint64 replacedBytes = 0;
};

// The bytes are UTF-16 after a UTF-16 byte order mark (Windows Notepad's "Unicode"); UTF-8
// when they are UTF-8 but for a small share of stray bytes (under 1 % of the bytes outside
// ASCII, with at least one valid UTF-8 letter beyond ASCII), as in a file cut in the middle
// of a letter or with a damaged byte; otherwise Windows-1251, as files made on Windows are.
// A leading UTF-8 byte order mark is dropped.
NotepadText decodeNotepadFile(const QByteArray& bytes);

// Whether the bytes are text: a NUL byte marks a binary file, except in UTF-16.
bool isNotepadText(const QByteArray& bytes);
