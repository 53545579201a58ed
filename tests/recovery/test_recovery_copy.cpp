// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy's file: what is written reads back the same, and anything else, however
// little it differs, is rejected whole.
#include <QTest>

#include "recovery/recovery_copy.h"

namespace {

// A copy with something in every field.
RecoveryCopy fullCopy()
{
    // Only three boxes are filled. The rest stay empty and are written as "box 0\n\n", which two
    // rows of rejectsDamagedFiles_data search for.
    RecoveryCopy copy;
    copy.lottery = Lottery::EuroJackpot;
    copy.counter = QStringLiteral("3");
    for (int k = 0; k < 3; ++k) {
        copy.boxes.at(k) = QStringLiteral("5, 17, 23, 41, 50 + 3, %1").arg(k + 1);
        copy.variantLines.at(k) = copy.boxes.at(k);
    }
    // Both flags are true because the damaged rows look for "notepad 1\n1" and "changed 1\n1" in
    // the written bytes.
    copy.notepad = {true, QStringLiteral("Адрес Файла - /home/u/числа.txt"),
                    QStringLiteral("EuroJackpot\r\nЧисла\r\n\r\nData"), QStringLiteral("/home/u/числа.txt"), true};
    return copy;
}

// The CRC-32 line that makes body a file with a right checksum, so that a fault of the
// structure is not caught by the checksum alone.
QByteArray withChecksum(const QByteArray& body)
{
    // The writer's own checksum of a body is found by writing nothing else: recompute here.
    quint32 c = 0xFFFFFFFFu;
    // The bitwise CRC-32, lowest bit first. The cast to quint8 keeps a byte such as 0xD0 from
    // being sign-extended into the upper bits of c.
    for (const char byte : body) {
        c ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    // QByteArray::number drops leading zeros, so 1a2b has to be padded to 00001a2b.
    return body + "crc32 " + QByteArray::number(c ^ 0xFFFFFFFFu, 16).rightJustified(8, '0') + '\n';
}

// The last match is taken, since a field's own text may contain "crc32 ". The file must have such
// a line: with none, the index would be -1.
QByteArray bodyOf(const QByteArray& file) { return file.first(file.lastIndexOf("crc32 ")); }

}  // namespace

class RecoveryCopyTest : public QObject {
    Q_OBJECT
private slots:
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
    void rejectsDamagedFiles_data();
    void rejectsDamagedFiles();
    void rejectsEveryCutAndEveryFlippedByte();
};

void RecoveryCopyTest::readsBackWhatItWrites_data()
{
    QTest::addColumn<RecoveryCopy>("copy");
    QTest::newRow("nothing") << RecoveryCopy();
    QTest::newRow("every field") << fullCopy();
    for (const LotteryMode& mode : kLotteryModes) {
        RecoveryCopy copy;
        copy.lottery = mode.lottery;
        copy.counter = QStringLiteral("99");
        QTest::newRow(qPrintable(mode.title.toString())) << copy;
    }
    // The size 10 is passed with the literal because its NUL would otherwise end the string after
    // "a".
    RecoveryCopy odd = fullCopy();
    // A byte order mark first, a NUL, lone line ends, and a typed counter with a line end.
    odd.notepad.text = QString::fromUtf16(u"\uFEFFa\0b\rc\nd\r\n", 10);
    odd.counter = QStringLiteral("7\nbox 3");
    // The counter above looks like the start of a box field and this box like a checksum line.
    // Only the written length, 7 for the counter, tells such text from the format's own lines.
    odd.boxes.at(17) = QStringLiteral("crc32 00000000");
    QTest::newRow("characters the format uses itself") << odd;
    RecoveryCopy closed;
    closed.notepad.fileName = QStringLiteral("C:\\числа.txt");
    QTest::newRow("notepad closed, its file kept") << closed;
}

void RecoveryCopyTest::readsBackWhatItWrites()
{
    QFETCH(RecoveryCopy, copy);
    const std::optional<RecoveryCopy> read = recoveryCopyOf(recoveryCopyBytes(copy));
    QVERIFY(read);
    QVERIFY(*read == copy);
}

void RecoveryCopyTest::rejectsDamagedFiles_data()
{
    // Most rows change one place in the body and then recompute the checksum, so the reader has to
    // notice the structure itself. A replace that matched nothing would leave a valid file, and
    // its row would fail.
    const QByteArray good = recoveryCopyBytes(fullCopy());
    const QByteArray body = bodyOf(good);
    QVERIFY(recoveryCopyOf(withChecksum(body)));  // the fixture's own checksum is the writer's

    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header alone") << QByteArray("lottery-generator recovery copy 1\n");
    QTest::newRow("no checksum line") << body;
    QTest::newRow("wrong checksum") << QByteArray(body + "crc32 00000000\n");
    // The whole file is put in capitals and the body then restored, which leaves just the checksum
    // line changed.
    QTest::newRow("checksum in capitals") << QByteArray(withChecksum(body).toUpper().replace(body.toUpper(), body));
    QTest::newRow("a byte after the checksum") << QByteArray(good + '\n');
    QTest::newRow("another version") << withChecksum(QByteArray(body).replace("copy 1\n", "copy 2\n"));
    // The wrong name is also 11 bytes long, so the length still fits and only the name can be
    // refused.
    QTest::newRow("unknown lottery") << withChecksum(
        QByteArray(body).replace("lottery 11\nEuroJackpot", "lottery 11\nEuroJackpoT"));
    QTest::newRow("unknown field") << withChecksum(QByteArray(body).replace("counter 1\n", "counted 1\n"));
    QTest::newRow("fields out of order") << withChecksum(
        QByteArray(body).replace("lottery 11\nEuroJackpot\ncounter 1\n3\n", "counter 1\n3\nlottery 11\nEuroJackpot\n"));
    // A length of 2 takes in the line end after the 3, so none is left to close the field. In the
    // next row a length of 0 leaves the 3 where the line end belongs.
    QTest::newRow("a length too long") << withChecksum(QByteArray(body).replace("counter 1\n3", "counter 2\n3"));
    QTest::newRow("a length too short") << withChecksum(QByteArray(body).replace("counter 1\n3", "counter 0\n3"));
    QTest::newRow("a length with a leading zero")
        << withChecksum(QByteArray(body).replace("counter 1\n", "counter 01\n"));
    QTest::newRow("a length with a sign") << withChecksum(QByteArray(body).replace("counter 1\n", "counter +1\n"));
    // Ten digits, and more than 32 bits can hold.
    QTest::newRow("a length beyond the file")
        << withChecksum(QByteArray(body).replace("counter 1\n", "counter 9999999999\n"));
    QTest::newRow("a length of too many digits")
        << withChecksum(QByteArray(body).replace("counter 1\n", "counter 00000000001\n"));
    // QByteArray::replace changes every match, so all the empty boxes go here, and each is doubled
    // in the next row.
    QTest::newRow("a box missing") << withChecksum(QByteArray(body).replace("box 0\n\n", ""));
    QTest::newRow("a box more") << withChecksum(QByteArray(body).replace("box 0\n\n", "box 0\n\nbox 0\n\n"));
    QTest::newRow("a flag neither 0 nor 1") << withChecksum(QByteArray(body).replace("changed 1\n1", "changed 1\n2"));
    QTest::newRow("bytes that are not UTF-8")
        << withChecksum(QByteArray(body).replace("counter 1\n3", "counter 1\n\xFF"));
    QTest::newRow("a cut UTF-8 sequence") << withChecksum(QByteArray(body).replace("counter 1\n3", "counter 1\n\xD0"));
    // A closed notepad may keep its file name, as readsBackWhatItWrites shows, but not its text.
    QTest::newRow("text in a closed notepad") << withChecksum(QByteArray(body).replace("notepad 1\n1", "notepad 1\n0"));
    QTest::newRow("space for the line end") << withChecksum(QByteArray(body).replace("counter 1\n", "counter 1 "));
}

void RecoveryCopyTest::rejectsDamagedFiles()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!recoveryCopyOf(bytes));
}

// Whatever is cut off the end or changed in a single byte, the copy is not read.
void RecoveryCopyTest::rejectsEveryCutAndEveryFlippedByte()
{
    const QByteArray good = recoveryCopyBytes(fullCopy());
    // The full size is left out, as that is the valid file. The longest cut lacks just the final
    // line end.
    for (qsizetype size = 0; size < good.size(); ++size)
        QVERIFY2(!recoveryCopyOf(good.first(size)), qPrintable(QString::number(size)));
    for (qsizetype at = 0; at < good.size(); ++at) {
        QByteArray flipped = good;
        // Flipping 0x20 changes the case of a letter, so a checksum digit a becomes A: the same
        // number, yet still refused. A line end becomes an asterisk.
        flipped[at] = char(flipped[at] ^ 0x20);
        QVERIFY2(!recoveryCopyOf(flipped), qPrintable(QString::number(at)));
    }
}

QTEST_APPLESS_MAIN(RecoveryCopyTest)
#include "test_recovery_copy.moc"
