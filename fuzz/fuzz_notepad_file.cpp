// Any bytes opened in the notepad: decoding never crashes, the text it adds is whole lines,
// each ended by CR LF and with no CR or LF of its own, and saving that text and opening the
// file again gives the same lines and one empty line more (the line end that a save adds).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QString>

#include "notepad/text_file_format.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Every CR is followed by LF and every LF follows a CR.
bool onlyWholeLineEnds(const QString& text)
{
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
    if (text.isEmpty() && !bytes.isEmpty() && bytes != QByteArray("\xEF\xBB\xBF"))
        std::abort();

    // The notepad that opened the file into an empty text saves it and opens the file again.
    if (decodeNotepadFile(encodeNotepadFile(text)) != text + kLineEnd)
        std::abort();
    return 0;
}
