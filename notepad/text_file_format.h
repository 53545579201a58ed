#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Writes the bytes a notepad file holds for a text: the text unchanged, its line ends
// included, followed by one CR LF, in the locale's encoding (UTF-8) without a byte order
// mark. They go out in pieces, so that a long text is not copied whole once more. False
// when the device took fewer bytes than it was given.
bool writeNotepadFile(QIODevice& device, const QString& text);

// The text that opening a file adds to the notepad: every line of the file followed by
// CR LF. CR LF, a lone LF and a lone CR each end a line, and a last line without an end
// gets one; an empty file adds nothing. The bytes are UTF-8 when they are valid UTF-8 (a
// leading byte order mark is dropped), otherwise Windows-1251, as files made on Windows are.
QString decodeNotepadFile(const QByteArray& bytes);
