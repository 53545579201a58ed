// Any bytes opened in the notepad: decoding never crashes, the text it adds is whole lines,
// each ended by CR LF and with no line end of its own, as the text box holds them, and
// saving that text and opening the file again gives the same lines and one empty line more
// (the line end that a save adds).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include "notepad/text_file_format.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Every CR is followed by LF and every LF follows a CR, and no character stands there that
// the text box would turn into a line end (U+2029, U+FDD0, U+FDD1) or could not keep (a
// surrogate without its partner).
bool onlyWholeLineEnds(const QString& text)
{
    if (!text.isValidUtf16() || text.contains(QChar::ParagraphSeparator) || text.contains(u'\uFDD0')
        || text.contains(u'\uFDD1'))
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
    const QString text = decodeNotepadFile(bytes);
    if (!text.isEmpty() && !text.endsWith(kLineEnd))
        std::abort();
    if (!onlyWholeLineEnds(text))
        std::abort();
    // Only a file with nothing in it, or nothing but a byte order mark, adds no text.
    const bool onlyMark = bytes == "\xEF\xBB\xBF" || bytes == "\xFF\xFE" || bytes == "\xFE\xFF";
    if (text.isEmpty() && !bytes.isEmpty() && !onlyMark)
        std::abort();

    // The notepad that opened the file into an empty text saves it and opens the file again.
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    if (!writeNotepadFile(saved, text) || decodeNotepadFile(saved.data()) != text + kLineEnd)
        std::abort();
    return 0;
}
