#pragma once

#include <variant>

#include <QString>
#include <QtGlobal>

// Why a file could not be opened in the notepad.
enum class OpenFailure {
    NoFile,          // nothing at that path, or it vanished before it could be read
    Folder,          // a folder stands there
    NotRegularFile,  // a device or a named pipe, which could block or never end
    TooLarge,        // more than kLargestNotepadFile bytes
    NotText,         // binary bytes (see isNotepadText)
    Unreadable,      // the system refused to read it
};

// The largest file the notepad opens: far beyond any list of variants, a 100 MB log still
// opens (in about ten seconds), and the text box can take it at once.
inline constexpr qint64 kLargestNotepadFile = qint64(128) << 20;

// Reads the file at path for the notepad's Open: the text it adds (decodeNotepadFile), or
// why it cannot be opened. Reads no more than the limit, however large the file grows.
std::variant<QString, OpenFailure> readNotepadFile(const QString& path);
