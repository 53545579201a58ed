// SPDX-License-Identifier: GPL-3.0-or-later
// The windows brought back from their copy are the windows copied: in every lottery, with the
// notepad open (text, caption, file name, changed flag) or closed (its document kept), a
// fresh window restored from the copy gives the same copy again and shows a whole lottery.
#include <QTest>

#include "recovery/window_copy.h"
#include "support/form_fixture.h"
#include "support/window_checks.h"

Q_DECLARE_METATYPE(Lottery)

class WindowRestoreTest : public QObject {
    Q_OBJECT
private slots:
    void restoredWindowsAreTheWindowsCopied_data();
    void restoredWindowsAreTheWindowsCopied();
};

void WindowRestoreTest::restoredWindowsAreTheWindowsCopied_data()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::addColumn<int>("draws");
    QTest::addColumn<bool>("notepadOpen");
    for (const LotteryMode& mode : kLotteryModes)
        QTest::newRow(qPrintable(mode.title.toString())) << mode.lottery << 3 << true;
    QTest::newRow("17 lines, notepad closed") << Lottery::SixOf45 << 17 << false;
    QTest::newRow("EuroJackpot, notepad closed") << Lottery::EuroJackpot << 2 << false;
}

void WindowRestoreTest::restoredWindowsAreTheWindowsCopied()
{
    QFETCH(Lottery, lottery);
    QFETCH(int, draws);
    QFETCH(bool, notepadOpen);
    const QString file = QStringLiteral("/home/u/числа.txt");

    FormFixture killed;
    killed.showLottery(lottery);
    for (int k = 0; k < draws; ++k)
        killed.runDraw();
    killed.notepad.Show();
    killed.notepad.setText(QStringLiteral("Числа\r\n\r\n7, 11"));
    killed.notepad.window()->setWindowTitle(QStringLiteral("Адрес Файла - ") + file);
    killed.notepad.document().FileName = file;
    killed.notepad.document().Changed = notepadOpen;
    if (!notepadOpen)
        killed.notepad.Unload();
    const RecoveryCopy copy = killed.window.recoveryCopy(true, {});
    QCOMPARE(copy.lottery, lottery);
    QVERIFY(worthKeeping(copy) || !notepadOpen);

    FormFixture restored;
    restored.window.restore(copy);
    QVERIFY(restored.window.recoveryCopy(true, {}) == copy);
    QCOMPARE(lotteryShown(restored.m), lottery);
    const QStringList faults = windowFaults(restored.m, lottery);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(restored.m.Udalit.enabled(), true);
    QCOMPARE(restored.notepad.isOpen(), notepadOpen);

    // The restored window draws on: the next line goes below the restored ones, and the
    // eighteenth fills the list.
    restored.runDraw();
    if (draws < 17) {
        QCOMPARE(restored.m.box.text(), QString::number(copy.counter.toInt() + 1));
        QCOMPARE(restored.m.Text(0).text(), copy.boxes[0]);
        QVERIFY(!restored.m.Text(draws).text().isEmpty());
    } else {
        QVERIFY(!restored.rt.shown.isEmpty());
        QVERIFY(restored.rt.shown[0].prompt.startsWith(QStringLiteral("18 вариантов заполнены")));
    }
}

QTEST_MAIN(WindowRestoreTest)
#include "test_window_restore.moc"
