// SPDX-License-Identifier: GPL-3.0-or-later
// After a first line naming the format and its version, the file holds the fields in a fixed
// order, each a line "name length" followed by that many bytes of UTF-8 and a line end; its
// last line is "crc32 " and the CRC-32 of everything before it in eight lower-case hex digits.
#include "recovery/recovery_copy.h"

#include <span>

#include <QStringDecoder>

namespace {

// Turns a RecoveryCopy into bytes and back. Writing gathers header and fields in one array and
// then checksums all of it; reading checks the header and checksum first, and only then gives the
// fields to a Reader. After a fault the Reader goes on returning empty or default values, so its
// results count only once ok() has been asked at the end. Both directions name the same fields in
// the same order: a change to one needs the same change in the other, or the files are refused.
constexpr QByteArrayView kHeader = "lottery-generator recovery copy 1\n";
constexpr QByteArrayView kChecksumName = "crc32 ";
constexpr int kChecksumDigits = 8;
// Ten digits reach 9999999999 at most, which a qint64 holds, so converting a length cannot
// overflow.
constexpr int kMaxLengthDigits = 10;

// The lotteries by the names the file gives them.
struct LotteryName {
    Lottery lottery;
    QByteArrayView name;
};
constexpr LotteryName kLotteryNames[] = {
    {Lottery::SixOf45, "6/45"},
    {Lottery::FiveOf36, "5/36"},
    {Lottery::EuroMillions, "EuroMillions"},
    {Lottery::EuroJackpot, "EuroJackpot"},
    {Lottery::PowerBall, "PowerBall"},
    {Lottery::MegaMillions, "MegaMillions"},
};

// The common reflected CRC-32, as zlib computes it: the nine bytes "123456789" give cbf43926.
quint32 crc32(QByteArrayView bytes)
{
    // Built on the first call. The initialisation of a static local is thread-safe, which matters
    // as copies are also encoded on the keeper's writer thread.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArrayView flag(bool on) { return on ? "1" : "0"; }

class Writer {
public:
    explicit Writer(QByteArray& out) : out_(out) {}
    // The field "lottery" with the value "6/45" becomes "lottery 4\n6/45\n". As the length is
    // given, a value may itself contain line ends.
    void field(QByteArrayView name, QByteArrayView value)
    {
        out_ += name;
        out_ += ' ';
        out_ += QByteArray::number(value.size());
        out_ += '\n';
        out_ += value;
        out_ += '\n';
    }
    // The length counts UTF-8 bytes, not characters of the QString. The temporary array lives
    // until field() has returned.
    void text(QByteArrayView name, const QString& value) { field(name, QByteArrayView(value.toUtf8())); }

private:
    QByteArray& out_;
};

// Reads the fields in the order written; the first fault stops it for good.
class Reader {
public:
    explicit Reader(QByteArrayView body) : rest_(body) {}
    bool ok() const { return ok_ && rest_.isEmpty(); }

    // Returns a view into the input, not a copy, and moves rest_ past the field. From "lottery
    // 4\n6/45\n" it takes the length 4, checks that a line end follows those four bytes, and
    // returns "6/45".
    QByteArrayView bytes(QByteArrayView name)
    {
        // The size is compared before the index is used, as rest_ may end right after the name.
        if (!ok_ || !rest_.startsWith(name) || rest_.size() == name.size() || rest_[name.size()] != ' ')
            return fail();
        rest_ = rest_.sliced(name.size() + 1);
        const qsizetype lineEnd = rest_.indexOf('\n');
        // indexOf gives -1 without a line end and 0 for an empty length; both are refused here.
        if (lineEnd < 1 || lineEnd > kMaxLengthDigits)
            return fail();
        const QByteArrayView digits = rest_.first(lineEnd);
        for (const char c : digits)
            if (c < '0' || c > '9')
                return fail();
        // "04" is refused because the writer never produces it: each length has one spelling.
        if (digits.size() > 1 && digits.front() == '0')
            return fail();
        const qint64 length = digits.toLongLong();
        rest_ = rest_.sliced(lineEnd + 1);
        // A length equal to what is left is too long already, as the value's line end needs one
        // more byte.
        if (length >= rest_.size() || rest_[length] != '\n')
            return fail();
        const QByteArrayView value = rest_.first(length);
        rest_ = rest_.sliced(length + 1);
        return value;
    }

    QString text(QByteArrayView name)
    {
        // A byte order mark at the start of a value is a character of it, kept as written.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        // The call returns only a proxy; converting it to QString does the decoding, so this must
        // come before hasError().
        QString decoded = utf8(bytes(name));
        if (utf8.hasError())
            fail();
        return decoded;
    }

    bool flag(QByteArrayView name)
    {
        const QByteArrayView value = bytes(name);
        if (value != "0" && value != "1")
            fail();
        return value == "1";
    }

    Lottery lottery(QByteArrayView name)
    {
        const QByteArrayView value = bytes(name);
        for (const LotteryName& known : kLotteryNames)
            if (known.name == value)
                return known.lottery;
        // The lottery returned next is only a filler, as the fault makes ok() false.
        fail();
        return Lottery::SixOf45;
    }

private:
    QByteArrayView fail()
    {
        ok_ = false;
        return {};
    }

    QByteArrayView rest_;
    bool ok_ = true;
};

QByteArrayView lotteryName(Lottery lottery)
{
    for (const LotteryName& known : kLotteryNames)
        if (known.lottery == lottery)
            return known.name;
    return {};
}

}  // namespace

QByteArray recoveryCopyBytes(const RecoveryCopy& copy)
{
    QByteArray out(kHeader.toByteArray());
    // A UTF-16 unit takes at most three bytes in UTF-8. This is room set aside, not a limit.
    out.reserve(copy.notepad.text.size() * 3 + 4096);
    Writer w(out);
    w.field("lottery", lotteryName(copy.lottery));
    w.text("counter", copy.counter);
    for (const QString& box : copy.boxes)
        w.text("box", box);
    for (const QString& line : copy.variantLines)
        w.text("line", line);
    w.field("notepad", flag(copy.notepad.shown));
    w.text("caption", copy.notepad.caption);
    w.text("text", copy.notepad.text);
    w.text("file", copy.notepad.fileName);
    w.field("changed", flag(copy.notepad.changed));
    const quint32 checksum = crc32(out);
    out += kChecksumName;
    // Padded so that the last line has a fixed size: 1a2b is written as 00001a2b.
    out += QByteArray::number(checksum, 16).rightJustified(kChecksumDigits, '0');
    out += '\n';
    return out;
}

std::optional<RecoveryCopy> recoveryCopyOf(QByteArrayView bytes)
{
    constexpr qsizetype kChecksumLine = kChecksumName.size() + kChecksumDigits + 1;
    // The size test comes first, since first() and last() below need that many bytes.
    if (bytes.size() < kHeader.size() + kChecksumLine || !bytes.startsWith(kHeader) || !bytes.endsWith('\n'))
        return std::nullopt;
    const QByteArrayView body = bytes.first(bytes.size() - kChecksumLine);
    const QByteArrayView checksumLine = bytes.last(kChecksumLine);
    const QByteArray written = QByteArray::number(crc32(body), 16).rightJustified(kChecksumDigits, '0');
    if (!checksumLine.startsWith(kChecksumName) || checksumLine.sliced(kChecksumName.size()).chopped(1) != written)
        return std::nullopt;

    Reader r(body.sliced(kHeader.size()));
    RecoveryCopy copy;
    copy.lottery = r.lottery("lottery");
    copy.counter = r.text("counter");
    // The boxes share one field name, so only their order tells them apart.
    for (QString& box : copy.boxes)
        box = r.text("box");
    for (QString& line : copy.variantLines)
        line = r.text("line");
    copy.notepad.shown = r.flag("notepad");
    copy.notepad.caption = r.text("caption");
    copy.notepad.text = r.text("text");
    copy.notepad.fileName = r.text("file");
    copy.notepad.changed = r.flag("changed");
    // A closed notepad has neither text nor caption.
    if (!r.ok() || (!copy.notepad.shown && (!copy.notepad.caption.isEmpty() || !copy.notepad.text.isEmpty())))
        return std::nullopt;
    return copy;
}
