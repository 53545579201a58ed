// SPDX-License-Identifier: GPL-3.0-or-later
// The notice after opening UTF-8 with stray bytes counts them with the Russian form of the
// word that goes with the number: 1, 21 байт; 2-4, 22 байта; 5-20, 25, 111 байт.
#include <QTest>

#include "notepad_fixture.h"

class ReplacedBytesNoticeTest : public QObject {
    Q_OBJECT
private slots:
    void countTakesItsWordForm_data();
    void countTakesItsWordForm();
};

void ReplacedBytesNoticeTest::countTakesItsWordForm_data()
{
    QTest::addColumn<int>("stray");
    QTest::addColumn<QString>("count");
    const std::pair<int, const char*> cases[] = {
        {1, "1 байт"},     {2, "2 байта"},    {4, "4 байта"},    {5, "5 байт"},    {11, "11 байт"},
        {12, "12 байт"},   {14, "14 байт"},   {21, "21 байт"},   {22, "22 байта"}, {25, "25 байт"},
        {111, "111 байт"}, {112, "112 байт"}, {122, "122 байта"}};
    for (const auto& [stray, count] : cases)
        QTest::addRow("%d", stray) << stray << QString::fromUtf8(count);
}

void ReplacedBytesNoticeTest::countTakesItsWordForm()
{
    QFETCH(int, stray);
    QFETCH(QString, count);
    NotepadFixture f;
    // Lone continuation bytes, each a stray byte, among enough two-byte letters that the
    // file is still read as UTF-8.
    QByteArray bytes = QStringLiteral("ж").repeated(200 * stray).toUtf8();
    for (int k = 0; k < stray; ++k)
        bytes += " \x80";
    const QString path = f.path(QStringLiteral("in.txt"));
    writeFile(path, bytes + "\r\n");
    f.rt.fileAnswers = {path};
    f.w().Open.action()->trigger();
    QCOMPARE(f.rt.shown.size(), 1);
    QVERIFY2(f.rt.shown[0].prompt.contains(QStringLiteral("(%1)").arg(count)), qPrintable(f.rt.shown[0].prompt));
}

QTEST_MAIN(ReplacedBytesNoticeTest)
#include "test_replaced_bytes_notice.moc"
