#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Writes the bytes a notepad file holds for a text: the text unchanged, its line ends
// included, followed by one CR LF, in the locale's encoding (UTF-8) without a byte order
// mark, except before a text that itself starts with U+FEFF, which opening would otherwise
// take for one. They go out in pieces, so that a long text is not copied whole once more. False
// when the device took fewer bytes than it was given.
bool writeNotepadFile(QIODevice& device, const QString& text);

// The text that opening a file adds to the notepad: every line of the file followed by
// CR LF. CR LF, a lone LF, a lone CR and U+2029 each end a line, and a last line without an
// end gets one; an empty file adds nothing. A character the text box cannot hold as it is
// (a lone surrogate, U+FDD0, U+FDD1) becomes U+FFFD. The bytes are UTF-16 after a UTF-16 byte order
// mark (Windows Notepad's "Unicode"), UTF-8 when they are valid UTF-8 (a leading byte order
// mark is dropped), otherwise Windows-1251, as files made on Windows are.
QString decodeNotepadFile(const QByteArray& bytes);

// Whether the bytes are text: a NUL byte marks a binary file, except in UTF-16.
bool isNotepadText(const QByteArray& bytes);
