#include "notepad/text_file_format.h"

#include <algorithm>
#include <optional>

#include <QIODevice>
#include <QStringDecoder>
#include <QStringEncoder>

#include "notepad/windows_1251.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The encoding a UTF-16 byte order mark at the start names, if any.
std::optional<QStringConverter::Encoding> utf16Encoding(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// The text with U+FFFD for each character that the text box cannot hold as it is and a save
// could not write back: a surrogate without its partner, which stands for no character, and
// U+FDD0 and U+FDD1, which the box takes for the marks of a frame.
QString heldAsIs(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate() || text[i] == u'\uFDD0' || text[i] == u'\uFDD1')
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString decodedText(const QByteArray& bytes)
{
    if (const auto utf16 = utf16Encoding(bytes)) {
        QStringDecoder decoder(*utf16, QStringConverter::Flag::Stateless);
        return heldAsIs(decoder(bytes));
    }
    // Stateless, so that a sequence cut short at the end counts as invalid too.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return heldAsIs(text);
    return fromWindows1251(bytes);
}

}  // namespace

bool writeNotepadFile(QIODevice& device, const QString& text)
{
    constexpr qsizetype kPiece = 64 * 1024;  // characters
    // A text that starts with U+FEFF would start the file with the bytes of a byte order mark,
    // which opening drops; a mark written before it keeps that character.
    const QStringEncoder::Flags flags =
        text.startsWith(QChar::ByteOrderMark) ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default;
    // Keeps its state between pieces, so a surrogate pair split between two still encodes whole.
    QStringEncoder encoder(QStringConverter::Utf8, flags);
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
        // A paragraph separator ends a line in the text box as well.
        if (c != u'\r' && c != u'\n' && c != QChar::ParagraphSeparator)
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

bool isNotepadText(const QByteArray& bytes) { return utf16Encoding(bytes) || !bytes.contains('\0'); }
