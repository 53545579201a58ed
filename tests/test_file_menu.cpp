// The main window's exit entry: the program ends at once with nothing to lose, otherwise
// only after the user agrees.
#include <QTest>

#include "support/form_fixture.h"

// Triggers the action behind the exit entry, as choosing it would, and reads from the scripted
// runtime how often the program was told to end and which message boxes came up.
class FileMenuTest : public QObject {
    Q_OBJECT
private slots:
    void exitWithEmptyListEndsAtOnce();
    void exitWithVariantsAsks_data();
    void exitWithVariantsAsks();
};

void FileMenuTest::exitWithEmptyListEndsAtOnce()
{
    FormFixture f;
    f.form.Exit.action()->trigger();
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
    FormFixture f;
    // A finished draw leaves a line in the list, which is what makes the exit ask.
    f.runDraw();
    f.rt.answers = {answer};
    f.form.Exit.action()->trigger();
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Закрытие программы.\r\nВы хотите продолжить?"));
    QCOMPARE(f.rt.shown[0].style, msg::YesNoQuestion);
    // The answer passes through MainTop, the field that also holds the bound of a draw.
    QCOMPARE(f.form.state.MainTop, qint16(answer));
    QCOMPARE(f.rt.endCalls, ends);
    // Neither answer empties the list.
    QVERIFY(!f.form.Text(0).text().isEmpty());
}

QTEST_MAIN(FileMenuTest)
#include "test_file_menu.moc"
