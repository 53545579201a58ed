// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/text_file_format.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include <QIODevice>
#include <QStringDecoder>

#include "notepad/windows_1251.h"

namespace {

// The encoding a UTF-16 byte order mark at the start names, if any.
std::optional<QStringConverter::Encoding> utf16Encoding(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// How much of some bytes is well-formed UTF-8 beyond ASCII, and how much is not.
struct Utf8Census {
    qint64 letters = 0;     // well-formed sequences of two to four bytes
    qint64 strayBytes = 0;  // bytes in no well-formed sequence
    qint64 nonAsciiBytes = 0;
};

// The length of the well-formed UTF-8 sequence at s (the Unicode standard's table of
// well-formed byte sequences), 0 when none starts there.
int sequenceLength(const unsigned char* s, const unsigned char* end)
{
    const auto within = [&](int k, unsigned low, unsigned high) { return s + k < end && s[k] >= low && s[k] <= high; };
    const unsigned lead = s[0];
    if (lead >= 0xC2 && lead <= 0xDF)
        return within(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return within(1, low, high) && within(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return within(1, low, high) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

Utf8Census utf8Census(const QByteArray& bytes)
{
    Utf8Census census;
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = s + bytes.size();
    while (s < end) {
        if (*s < 0x80) {
            ++s;
            continue;
        }
        const int length = sequenceLength(s, end);
        if (length == 0) {
            ++census.strayBytes;
            ++census.nonAsciiBytes;
            ++s;
        } else {
            ++census.letters;
            census.nonAsciiBytes += length;
            s += length;
        }
    }
    return census;
}

// Real Windows-1251 Russian text is almost never UTF-8: its letters are bytes at or above
// 0xC0 followed by more such bytes, so most of its bytes beyond ASCII are stray in UTF-8.
bool mostlyUtf8(const Utf8Census& census)
{
    return census.letters > 0 && census.strayBytes * 100 < census.nonAsciiBytes;
}

// The file's characters, with the number of stray UTF-8 bytes they replace.
std::pair<QString, qint64> decodedText(const QByteArray& bytes)
{
    if (const auto utf16 = utf16Encoding(bytes)) {
        QStringDecoder decoder(*utf16, QStringConverter::Flag::Stateless);
        return {decoder(bytes), 0};
    }
    // Stateless, so that a sequence cut short at the end counts as invalid too; each invalid
    // sequence becomes U+FFFD.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return {std::move(text), 0};
    const Utf8Census census = utf8Census(bytes);
    if (mostlyUtf8(census))
        return {std::move(text), census.strayBytes};
    return {fromWindows1251(bytes), 0};
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Puts the text in the form the notepad holds: the characters it cannot keep become U+FFFD,
// every line ends with CR LF. The lines are counted and their UTF-8 size measured on the way.
// Reads the characters once; only a file whose line ends are not all CR LF is rewritten, from
// its end backwards in the same buffer, so that it is never copied whole.
NotepadText inNotepadForm(QString text)
{
    NotepadText result;
    const qsizetype size = text.size();
    QChar* data = text.data();  // the string is this function's own: no copy is made
    qsizetype added = 0;        // characters that the line ends need beyond their own
    qint64 bytes = 0;
    qsizetype lineStart = 0;
    const auto endLine = [&](qsizetype at) {
        result.longestLine = std::max(result.longestLine, at - lineStart);
        ++result.lineCount;
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c < 0x80) {
            if (c == u'\r' || c == u'\n') {
                endLine(i);
                bytes += 2;
                if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
                    ++i;
                else
                    ++added;
                lineStart = i + 1;
                continue;
            }
            if (c == 0)
                data[i] = QChar::ReplacementCharacter;
            bytes += c == 0 ? 3 : 1;
        } else if (c < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && data[i + 1].isLowSurrogate()) {
            bytes += 4;
            ++i;
        } else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            endLine(i);
            lineStart = i + 1;
            bytes += 2;
            ++added;
        } else {
            // A surrogate without its partner stands for no character; the box takes U+FDD0
            // and U+FDD1 for the marks of a frame.
            if (QChar::isSurrogate(c) || c == 0xFDD0 || c == 0xFDD1)
                data[i] = QChar::ReplacementCharacter;
            bytes += 3;
        }
    }
    const bool lastLineOpen = size > 0 && !isLineEnd(data[size - 1]);
    if (lastLineOpen) {
        endLine(size);
        bytes += 2;
    }
    if (added > 0 || lastLineOpen) {
        text.resize(size + added + (lastLineOpen ? 2 : 0));
        data = text.data();
        qsizetype from = size, to = size + added;
        QChar after;         // the character that followed data[from] before it moved
        while (from < to) {  // equal once no line end that grows is left before them
            const QChar c = data[--from];
            const bool crBeforeLf = c == u'\r' && after == u'\n';
            const bool lfAfterCr = c == u'\n' && from > 0 && data[from - 1] == u'\r';
            if (isLineEnd(c) && !crBeforeLf && !lfAfterCr) {
                data[--to] = u'\n';
                data[--to] = u'\r';
            } else {
                data[--to] = c;
            }
            after = c;
        }
        if (lastLineOpen) {
            data[size + added] = u'\r';
            data[size + added + 1] = u'\n';
        }
    }
    result.lines = std::move(text);
    result.utf8Bytes = bytes;
    return result;
}

// A UTF-16 unit that UTF-8 writes as the same one byte: ASCII but NUL, which a save replaces.
bool isPlainAscii(char16_t unit) { return std::uint16_t(unit - 1) < 0x7F; }
bool isTwoByte(char16_t unit) { return unit >= 0x80 && unit < 0x800; }

}  // namespace

bool writeNotepadFile(QIODevice& device, const QString& text, const std::function<void()>& pieceWritten)
{
    // The text is encoded once, character by character, into one buffer that goes out each
    // time it is nearly full: no copy of the whole text, and no second scan of any piece.
    constexpr qsizetype kBufferBytes = 256 * 1024;
    constexpr qsizetype kMostBytesOfOne = 4;  // a surrogate pair; every other unit takes at most 3
    QByteArray buffer(kBufferBytes + kMostBytesOfOne, Qt::Uninitialized);
    char* const first = buffer.data();
    char* out = first;
    const auto put = [&out](char32_t code) {
        if (code < 0x80) {
            *out++ = char(code);
        } else if (code < 0x800) {
            *out++ = char(0xC0 | (code >> 6));
            *out++ = char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *out++ = char(0xE0 | (code >> 12));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
            *out++ = char(0x80 | (code & 0x3F));
        } else {
            *out++ = char(0xF0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3F));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
            *out++ = char(0x80 | (code & 0x3F));
        }
    };
    const auto flush = [&] {
        const qint64 size = out - first;
        out = first;
        if (device.write(first, size) != size)
            return false;
        if (pieceWritten)
            pieceWritten();
        return true;
    };
    // A text that starts with U+FEFF would start the file with the bytes of a byte order mark,
    // which opening drops; a mark written before it keeps that character.
    if (text.startsWith(QChar::ByteOrderMark))
        put(QChar::ByteOrderMark);
    const auto* s = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = s + text.size();
    // No unit takes more than 3 bytes (a surrogate pair 4 for its 2), so a run of a third as
    // many units as the buffer has room for is encoded without looking at the room again; a
    // pair that ends one unit past its run takes the byte to spare.
    constexpr qsizetype kMostBytesOfAUnit = 3, kLeastRoom = 64 * kMostBytesOfAUnit;
    while (s < end) {
        const char16_t* const runEnd =
            s + std::min<qsizetype>(end - s, (kBufferBytes - (out - first)) / kMostBytesOfAUnit);
        while (s < runEnd) {
            // Eight characters at a time while they are ASCII but NUL, as most of a list of
            // variants is. With no lane above 0x7F, subtracting 1 from each borrows into a
            // lane's top bit only from a lane that is 0.
            while (runEnd - s >= 8) {
                constexpr std::uint64_t kAboveAscii = 0xFF80'FF80'FF80'FF80, kOnes = 0x0001'0001'0001'0001,
                                        kTops = 0x8000'8000'8000'8000;
                std::uint64_t low = 0, high = 0;
                std::memcpy(&low, s, sizeof low);
                std::memcpy(&high, s + 4, sizeof high);
                if (((low | high) & kAboveAscii) != 0
                    || ((((low - kOnes) & ~low) | ((high - kOnes) & ~high)) & kTops) != 0)
                    break;
                for (int i = 0; i < 8; ++i)
                    out[i] = char(s[i]);
                out += 8;
                s += 8;
            }
            // Then one at a time up to the first that is not, and the two-byte characters
            // (Cyrillic among them) that follow, without trying eight again at each of them.
            while (s < runEnd && isPlainAscii(*s))
                *out++ = char(*s++);
            while (s < runEnd && isTwoByte(*s)) {
                const char16_t c = *s++;
                *out++ = char(0xC0 | (c >> 6));
                *out++ = char(0x80 | (c & 0x3F));
            }
            if (s == runEnd || isPlainAscii(*s))
                continue;
            const char16_t c = *s++;
            if (c == 0) {
                // A NUL byte would make the file one that opening refuses as binary; the
                // character goes out as U+FFFD, which is what opening makes of it in a UTF-16 file.
                put(QChar::ReplacementCharacter);
            } else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
                *out++ = '\r';
                *out++ = '\n';
            } else if (!QChar::isSurrogate(c)) {
                put(c);
            } else if (QChar::isHighSurrogate(c) && s < end && QChar::isLowSurrogate(*s)) {
                put(QChar::surrogateToUcs4(c, *s++));
            } else {
                put(QChar::ReplacementCharacter);  // a surrogate without its partner is no character
            }
        }
        if (kBufferBytes - (out - first) < kLeastRoom && !flush())
            return false;
    }
    *out++ = '\r';
    *out++ = '\n';
    return flush();
}

NotepadText decodeNotepadFile(const QByteArray& bytes)
{
    auto [text, replacedBytes] = decodedText(bytes);
    NotepadText result = inNotepadForm(std::move(text));
    result.replacedBytes = replacedBytes;
    return result;
}

bool isNotepadText(const QByteArray& bytes) { return utf16Encoding(bytes) || !bytes.contains('\0'); }
