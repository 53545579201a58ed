#include "notepad/text_file_format.h"

#include <algorithm>

#include <QIODevice>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString decodedText(const QByteArray& bytes)
{
    // Stateless, so that a sequence cut short at the end counts as invalid too.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1251("Windows-1251");
    return windows1251(bytes);
}

}  // namespace

bool writeNotepadFile(QIODevice& device, const QString& text)
{
    constexpr qsizetype kPiece = 64 * 1024;  // characters
    // Keeps its state between pieces, so a surrogate pair split between two still encodes whole.
    QStringEncoder encoder(QStringConverter::System);
    const auto write = [&](QStringView piece) {
        const QByteArray bytes = encoder(piece);
        return device.write(bytes) == bytes.size();
    };
    for (qsizetype at = 0; at < text.size(); at += kPiece) {
        if (!write(QStringView(text).sliced(at, std::min(kPiece, text.size() - at))))
            return false;
    }
    return write(kLineEnd);
}

QString decodeNotepadFile(const QByteArray& bytes)
{
    const QString text = decodedText(bytes);
    QString lines;
    lines.reserve(text.size() + text.size() / 8 + kLineEnd.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines += QStringView(text).sliced(start, i - start);
        lines += kLineEnd;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size()) {
        lines += QStringView(text).sliced(start);
        lines += kLineEnd;
    }
    return lines;
}
