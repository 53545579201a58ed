// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/file_reading.h"

#include <QFile>
#include <QFileInfo>

#include "runtime/file_system.h"

namespace {

// Turns a path or raw bytes into notepad text, or the first reason found to refuse it.
// readNotepadFile rules out a path by kind and size before opening it, then passes a bounded read
// to notepadTextOf. That tests for binary bytes before decoding and for the limits after.
constexpr qint64 kMostBytesRead = kLargestNotepadFile + kRoomForSaves;

}  // namespace

std::variant<NotepadText, OpenFailure> notepadTextOf(const QByteArray& bytes)
{
    if (!isNotepadText(bytes))
        return OpenFailure::NotText;
    NotepadText text = decodeNotepadFile(bytes);
    // Measured again after decoding, since bytes within the limit on disk can exceed it as a save
    // writes them.
    if (text.utf8Bytes > kMostBytesRead)
        return OpenFailure::TooLarge;
    if (text.lineCount > kMostNotepadLines + kRoomForSaves)
        return OpenFailure::TooManyLines;
    // No room is added here: the line end a save appends lengthens no line.
    if (text.longestLine > kLongestNotepadLine)
        return OpenFailure::LineTooLong;
    return text;
}

std::variant<NotepadText, OpenFailure> readNotepadFile(const QString& path)
{
    switch (fileKindAt(path)) {
    case FileKind::TooLong: return OpenFailure::TooLongPath;
    case FileKind::UntrustedLink: return OpenFailure::UntrustedLink;
    default: break;
    }
    const QFileInfo info(path);
    if (!info.exists())
        return OpenFailure::NoFile;
    if (info.isDir())
        return OpenFailure::Folder;
    // Must precede the open, which could block on a named pipe.
    if (!info.isFile())
        return OpenFailure::NotRegularFile;
    if (info.size() > kMostBytesRead)
        return OpenFailure::TooLarge;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo::exists(path) ? OpenFailure::Unreadable : OpenFailure::NoFile;
    // One byte more than the limit tells a file that has grown since it was measured.
    const QByteArray bytes = file.read(kMostBytesRead + 1);
    if (file.error() != QFileDevice::NoError)
        return OpenFailure::Unreadable;
    if (bytes.size() > kMostBytesRead)
        return OpenFailure::TooLarge;
    return notepadTextOf(bytes);
}
