// The notepad's file format at byte level: what a save writes and what an open adds.
#include <QBuffer>
#include <QTest>

#include "notepad/text_file_format.h"

class TextFileFormatTest : public QObject {
    Q_OBJECT
private slots:
    void write_data();
    void write();
    void decode_data();
    void decode();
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
    // Long enough to go out in several pieces; after the odd first character, wherever a
    // piece ends in even characters it splits a surrogate pair.
    const QString pairs = u'a' + QStringLiteral("😀").repeated(200000);
    QTest::newRow("surrogate pairs across pieces") << pairs << pairs.toUtf8() + "\r\n";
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
    QTest::newRow("UTF-8") << QByteArray("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE2\x82\xAC")
                           << "Привет €\r\n";
    QTest::newRow("UTF-8 byte order mark dropped") << QByteArray("\xEF\xBB\xBF\xD0\xAF\r\n") << "Я\r\n";
    QTest::newRow("Windows-1251") << QByteArray(
        "\xD1\xEF\xEE\xF0\xF2\xEB\xEE\xF2\xEE 6 \xE8\xE7 45\r\n\xC4\xE0\xF2\xE0")
                                  << "Спортлото 6 из 45\r\nДата\r\n";
    QTest::newRow("one invalid byte makes the whole file Windows-1251")
        << QByteArray("\xD0\xAF\r\n\xFF") << "РЇ\r\nя\r\n";
    QTest::newRow("a UTF-8 lead byte at the end is a Windows-1251 letter") << QByteArray("\xD0") << "Р\r\n";
}

void TextFileFormatTest::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeNotepadFile(bytes), text);
}

QTEST_APPLESS_MAIN(TextFileFormatTest)
#include "test_text_file_format.moc"
