// The main window's exit entry: the program ends at once with nothing to lose, otherwise
// only after the user agrees.
#include <QTest>

#include "export/file_menu.h"
#include "support/bare_form.h"

class FileMenuTest : public QObject {
    Q_OBJECT
private slots:
    void exitWithEmptyListEndsAtOnce();
    void exitWithVariantsAsks_data();
    void exitWithVariantsAsks();
};

void FileMenuTest::exitWithEmptyListEndsAtOnce()
{
    CoreFixture f;
    FileMenu menu{f.m, f.rt};
    menu.Exit_Click();
    QCOMPARE(f.rt.endCalls, 1);
    QVERIFY(f.rt.shown.isEmpty());
}

void FileMenuTest::exitWithVariantsAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("ends");
    QTest::newRow("yes ends") << msg::Yes << 1;
    QTest::newRow("no stays") << msg::No << 0;
}

void FileMenuTest::exitWithVariantsAsks()
{
    QFETCH(int, answer);
    QFETCH(int, ends);
    CoreFixture f;
    FileMenu menu{f.m, f.rt};
    f.runDraw();
    f.rt.answers = {answer};
    menu.Exit_Click();
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Закрытие программы.\r\nВы хотите продолжить?"));
    QCOMPARE(f.rt.shown[0].style, msg::YesNoQuestion);
    QCOMPARE(f.m.state.MainTop, qint16(answer));
    QCOMPARE(f.rt.endCalls, ends);
    QVERIFY(!f.m.Text(0).text().isEmpty());
}

QTEST_MAIN(FileMenuTest)
#include "test_file_menu.moc"
