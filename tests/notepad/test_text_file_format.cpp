// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad's file format at byte level: what a save writes and what an open adds.
#include <QBuffer>
#include <QStringDecoder>
#include <QTest>

#include "notepad/text_file_format.h"
#include "notepad/windows_1251.h"

class TextFileFormatTest : public QObject {
    Q_OBJECT
private slots:
    void write_data();
    void write();
    void decode_data();
    void decode();
    void measures_data();
    void measures();
    void longestLine_data();
    void longestLine();
    void textOrBinary_data();
    void textOrBinary();
    void windows1251AsTheSystemDecodesIt();
};

void TextFileFormatTest::write_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("two lines: six bytes") << "a\r\nb" << QByteArray("a\r\nb\r\n");
    QTest::newRow("empty text: a line end alone") << "" << QByteArray("\r\n");
    QTest::newRow("text ending with a line end gets one more") << "a\r\n" << QByteArray("a\r\n\r\n");
    QTest::newRow("Russian in UTF-8, no byte order mark")
        << "Спортлото" << QByteArray("\xD0\xA1\xD0\xBF\xD0\xBE\xD1\x80\xD1\x82\xD0\xBB\xD0\xBE\xD1\x82\xD0\xBE\r\n");
    // Found by fuzz_notepad_file: without the mark, opening the file dropped the character.
    QTest::newRow("a leading U+FEFF is kept behind a byte order mark") << QStringLiteral("\uFEFFa")
                                                                       << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                                     "a\r\n");
    // Shift+Enter puts a line separator in the text box, which shows it as a line break.
    QTest::newRow("a line separator is written as CR LF")
        << QStringLiteral("a\u2028b\u2028") << QByteArray("a\r\nb\r\n\r\n");
    QTest::newRow("line separators across pieces")
        << QStringLiteral("ж\u2028").repeated(50000) << QByteArray("\xD0\xB6\r\n").repeated(50000) + "\r\n";
    // Pasted text may hold a NUL, which would make the file one that opening refuses as binary.
    QTest::newRow("U+0000 is written as U+FFFD, as opening reads it") << QStringView(u"a\0b", 3).toString()
                                                                      << QByteArray("a\xEF\xBF\xBD"
                                                                                    "b\r\n");
    QTest::newRow("U+FEFF inside the text needs no mark")
        << QStringLiteral("a\uFEFF") << QByteArray("a\xEF\xBB\xBF\r\n");
    // Long enough to go out in several pieces; after the odd first character, wherever a
    // piece ends in even characters it splits a surrogate pair.
    const QString pairs = u'a' + QStringLiteral("😀").repeated(200000);
    QTest::newRow("surrogate pairs across pieces") << pairs << pairs.toUtf8() + "\r\n";
    // The text box ends its lines with paragraph separators inside; a save writes its text so.
    QTest::newRow("a paragraph separator is written as CR LF")
        << QStringLiteral("a\u2029\u2029b") << QByteArray("a\r\n\r\nb\r\n");
    QTest::newRow("both separators and NUL across pieces")
        << QStringView(u"ж\u2029\0😀\u2028", 6).toString().repeated(40000)
        << QByteArray("\xD0\xB6\r\n\xEF\xBF\xBD\xF0\x9F\x98\x80\r\n", 13).repeated(40000) + "\r\n";
    QTest::newRow("a lone high surrogate is a replacement character") << QStringView(u"a\xD800"
                                                                                     u"b")
                                                                             .toString()
                                                                      << QByteArray("a\xEF\xBF\xBD"
                                                                                    "b\r\n");
    QTest::newRow("a lone low surrogate is a replacement character")
        << QStringView(u"\xDC00").toString() << QByteArray("\xEF\xBF\xBD\r\n");
    QTest::newRow("a high surrogate before a separator or at the end")
        << QStringView(u"\xD83D\u2029\xD83D").toString() << QByteArray("\xEF\xBF\xBD\r\n\xEF\xBF\xBD\r\n");
    QTest::newRow("two high surrogates, then a pair")
        << QStringView(u"\xD800\xD83D\xDE00").toString() << QByteArray("\xEF\xBF\xBD\xF0\x9F\x98\x80\r\n");
    // Runs of ASCII of every length up to 17, each ended by a NUL, a Cyrillic letter or a
    // character of three bytes, so that a run ends before, at and after each block of eight.
    QString runs;
    QByteArray runBytes;
    const std::pair<QChar, QByteArray> enders[] = {
        {QChar(0), "\xEF\xBF\xBD"}, {u'ж', "\xD0\xB6"}, {u'€', "\xE2\x82\xAC"}};
    for (int length = 0; length <= 17; ++length) {
        for (const auto& [ender, bytes] : enders) {
            runs += QString(length, u'x') + ender;
            runBytes += QByteArray(length, 'x') + bytes;
        }
    }
    QTest::newRow("ASCII runs of every length, then NUL, Cyrillic or three bytes") << runs << runBytes + "\r\n";
    QTest::newRow("the largest character and the edges of each UTF-8 length")
        << QStringLiteral("\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF")
        << QByteArray("\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\r\n");
}

void TextFileFormatTest::write()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    QVERIFY(writeNotepadFile(device, text));
    QCOMPARE(device.data(), bytes);
}

void TextFileFormatTest::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty file adds nothing") << QByteArray() << "";
    QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n") << "a\r\nb\r\n";
    QTest::newRow("last line without a line end gets one") << QByteArray("a\r\nb") << "a\r\nb\r\n";
    QTest::newRow("lone LF ends a line") << QByteArray("a\nb\n") << "a\r\nb\r\n";
    QTest::newRow("lone CR ends a line") << QByteArray("a\rb") << "a\r\nb\r\n";
    QTest::newRow("LF then CR are two line ends") << QByteArray("a\n\rb") << "a\r\n\r\nb\r\n";
    QTest::newRow("CR CR LF: an empty line") << QByteArray("a\r\r\nb") << "a\r\n\r\nb\r\n";
    QTest::newRow("empty lines are kept") << QByteArray("\r\n\r\n") << "\r\n\r\n";
    QTest::newRow("a paragraph separator ends a line") << QByteArray("a\xE2\x80\xA9"
                                                                     "b")
                                                       << "a\r\nb\r\n";
    QTest::newRow("a line separator too") << QByteArray("a\xE2\x80\xA8"
                                                        "b")
                                          << "a\r\nb\r\n";
    QTest::newRow("the text box's frame marks become replacement characters")
        << QByteArray("\xEF\xB7\x90\xEF\xB7\x91") << "\uFFFD\uFFFD\r\n";
    QTest::newRow("UTF-8") << QByteArray("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE2\x82\xAC")
                           << "Привет €\r\n";
    QTest::newRow("UTF-8 byte order mark dropped") << QByteArray("\xEF\xBB\xBF\xD0\xAF\r\n") << "Я\r\n";
    QTest::newRow("only the first of two marks is dropped")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") << QStringLiteral("\uFEFF\r\n");
    QTest::newRow("Windows-1251") << QByteArray(
        "\xD1\xEF\xEE\xF0\xF2\xEB\xEE\xF2\xEE 6 \xE8\xE7 45\r\n\xC4\xE0\xF2\xE0")
                                  << "Спортлото 6 из 45\r\nДата\r\n";
    QTest::newRow("one stray byte among few UTF-8 letters makes the whole file Windows-1251")
        << QByteArray("\xD0\xAF\r\n\xFF") << "РЇ\r\nя\r\n";
    QTest::newRow("a UTF-8 lead byte at the end is a Windows-1251 letter") << QByteArray("\xD0") << "Р\r\n";
    QTest::newRow("UTF-16 little-endian, as Windows Notepad saves Unicode")
        << QByteArrayLiteral("\xFF\xFE\x2F\x04\r\0\n\0a\0") << "Я\r\na\r\n";
    QTest::newRow("UTF-16 big-endian") << QByteArrayLiteral("\xFE\xFF\x04\x2F\0\n") << "Я\r\n";
    QTest::newRow("a UTF-16 surrogate pair") << QByteArrayLiteral("\xFF\xFE\x3D\xD8\x00\xDE") << "\U0001F600\r\n";
    // Found by fuzz_notepad_file: the lone surrogate came through, and a save wrote another
    // character in its place.
    QTest::newRow("a lone UTF-16 surrogate is a replacement character")
        << QByteArrayLiteral("\xFF\xFE\x00\xD8\n\0\x00\xDC") << "\uFFFD\r\n\uFFFD\r\n";
    // Saved as it came, the NUL would make the file binary.
    QTest::newRow("a UTF-16 NUL is a replacement character") << QByteArrayLiteral("\xFF\xFE"
                                                                                  "a\0\0\0")
                                                             << "a\uFFFD\r\n";
    QTest::newRow("UTF-8 with a stray byte among many letters")
        << QStringLiteral("ж").repeated(100).toUtf8() + "\xFF" << QStringLiteral("ж").repeated(100) + "\uFFFD\r\n";
}

void TextFileFormatTest::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeNotepadFile(bytes).lines, text);
}

void TextFileFormatTest::measures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("lines");
    QTest::addColumn<qint64>("utf8Bytes");
    QTest::addColumn<qint64>("replacedBytes");
    QTest::newRow("empty") << QByteArray() << qsizetype(0) << qint64(0) << qint64(0);
    QTest::newRow("every kind of line end, and a last line without one") << QByteArray("a\r\nb\nc\rd\xE2\x80\xA8"
                                                                                       "e")
                                                                         << qsizetype(5) << qint64(15) << qint64(0);
    QTest::newRow("Windows-1251 grows to two bytes a letter")
        << QByteArray("\xC4\xE0\xF2\xE0\r\n") << qsizetype(1) << qint64(10) << qint64(0);
    QTest::newRow("a surrogate pair is four bytes")
        << QByteArrayLiteral("\xFF\xFE\x3D\xD8\x00\xDE") << qsizetype(1) << qint64(6) << qint64(0);
    // A three-byte letter cut after its second byte, and a lone continuation byte: each stray
    // byte becomes U+FFFD.
    QTest::newRow("stray UTF-8 bytes are counted") << QStringLiteral("€").repeated(100).toUtf8() + "\xE2\x82 \x80"
                                                   << qsizetype(1) << qint64(300 + 2 * 3 + 1 + 3 + 2) << qint64(3);
}

// What the limits of an open are checked against: the lines the text box gets and the bytes a
// save of them writes.
void TextFileFormatTest::measures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, lines);
    QFETCH(qint64, utf8Bytes);
    QFETCH(qint64, replacedBytes);
    const NotepadText text = decodeNotepadFile(bytes);
    QCOMPARE(text.lineCount, lines);
    QCOMPARE(text.utf8Bytes, utf8Bytes);
    QCOMPARE(text.replacedBytes, replacedBytes);
    QCOMPARE(text.utf8Bytes, text.lines.toUtf8().size());
}

void TextFileFormatTest::longestLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("longest");
    QTest::newRow("empty file") << QByteArray() << qsizetype(0);
    QTest::newRow("empty lines") << QByteArray("\r\n\n\r") << qsizetype(0);
    QTest::newRow("no line end of any kind is counted") << QByteArray("ab\r\nabc\nabcd\rabcde\xE2\x80\xA8"
                                                                      "a")
                                                        << qsizetype(5);
    QTest::newRow("the last line, without a line end") << QByteArray("ab\r\nabc") << qsizetype(3);
    QTest::newRow("a surrogate pair is two units") << QByteArray("\xF0\x9F\x98\x80\r\na") << qsizetype(2);
}

// The line whose layout the text box could not afford is found before anything is shown.
void TextFileFormatTest::longestLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, longest);
    QCOMPARE(decodeNotepadFile(bytes).longestLine, longest);
}

void TextFileFormatTest::textOrBinary_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("UTF-8 and control characters") << QByteArray("\xD0\xAF\t\x01\x1B\r\n") << true;
    QTest::newRow("a NUL byte") << QByteArrayLiteral("text\0more") << false;
    QTest::newRow("UTF-16 with its NUL bytes") << QByteArrayLiteral("\xFF\xFE"
                                                                    "a\0")
                                               << true;
    QTest::newRow("NUL bytes after a UTF-8 byte order mark") << QByteArrayLiteral("\xEF\xBB\xBF"
                                                                                  "a\0")
                                                             << false;
}

void TextFileFormatTest::textOrBinary()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);
    QCOMPARE(isNotepadText(bytes), text);
}

QTEST_APPLESS_MAIN(TextFileFormatTest)
// Every byte, against the code page as ICU knows it where Qt has ICU (Linux).
void TextFileFormatTest::windows1251AsTheSystemDecodesIt()
{
    QStringDecoder system("Windows-1251");
    if (!system.isValid())
        QSKIP("This Qt has no Windows-1251 decoder to compare with");
    QByteArray every(256, Qt::Uninitialized);
    for (int byte = 0; byte < 256; ++byte)
        every[byte] = char(byte);
    QCOMPARE(fromWindows1251(every), QString(system(every)));
}

#include "test_text_file_format.moc"
