// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes opened in the notepad: the open check and decoding never crash; what an open adds
// is whole lines, each ended by CR LF and with no line end of its own, as the text box holds
// them, counted and measured right for the limits; and the file that a save of that text
// writes passes the same open check and gives the same lines and one empty line more (the
// line end that a save adds), without a stray byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include "notepad/file_reading.h"
#include "notepad/text_file_format.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Every CR is followed by LF and every LF follows a CR, and no character stands there that
// the text box would turn into a line end (U+2028, U+2029, U+FDD0, U+FDD1), could not keep (a
// surrogate without its partner) or that would make the saved file binary (U+0000).
bool onlyWholeLineEnds(const QString& text)
{
    if (!text.isValidUtf16() || text.contains(QChar::LineSeparator) || text.contains(QChar::ParagraphSeparator)
        || text.contains(u'\uFDD0') || text.contains(u'\uFDD1') || text.contains(QChar(0)))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))
            return false;
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::variant<NotepadText, OpenFailure> opened = notepadTextOf(bytes);
    if (!std::holds_alternative<NotepadText>(opened))
        return 0;  // binary: nothing to save
    const NotepadText& text = std::get<NotepadText>(opened);
    if (!text.lines.isEmpty() && !text.lines.endsWith(kLineEnd))
        std::abort();
    if (!onlyWholeLineEnds(text.lines))
        std::abort();
    if (text.lineCount != text.lines.count(kLineEnd) || text.utf8Bytes != text.lines.toUtf8().size())
        std::abort();
    // Only a file with nothing in it, or nothing but a byte order mark, adds no text.
    const bool onlyMark = bytes == "\xEF\xBB\xBF" || bytes == "\xFF\xFE" || bytes == "\xFE\xFF";
    if (text.lines.isEmpty() && !bytes.isEmpty() && !onlyMark)
        std::abort();

    // The notepad that opened the file into an empty text saves it and opens the file again.
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    if (!writeNotepadFile(saved, text.lines))
        std::abort();
    const std::variant<NotepadText, OpenFailure> reopened = notepadTextOf(saved.data());
    const NotepadText* again = std::get_if<NotepadText>(&reopened);
    if (!again || again->lines != text.lines + kLineEnd || again->replacedBytes != 0)
        std::abort();
    return 0;
}
