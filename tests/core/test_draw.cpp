// SPDX-License-Identifier: GPL-3.0-or-later
// The animated draw: ranges, distinct numbers, the twenty ticks, the counter and the end of
// a draw.
#include <QSet>
#include <QTest>

#include "support/bare_form.h"
#include "support/lotteries.h"

class DrawTest : public QObject {
    Q_OBJECT
private slots:
    void loadSeedsAndResets();
    void numbersStayInRangeAndDistinct_data();
    void numbersStayInRangeAndDistinct();
    void extraMayEqualAMainNumber();
    void drawIsExactlyTwentyTicks_data();
    void drawIsExactlyTwentyTicks();
    void counterRunsOneToNinetyNine_data();
    void counterRunsOneToNinetyNine();
    void endOfDrawRunsMarksThenListThenFocus_data();
    void endOfDrawRunsMarksThenListThenFocus();
    void fullListQuestionComesAfterTheMarks();
    void lotteryChoiceIsLockedDuringADraw();
    void boundTooSmallForTheRowDrawsNothing();
    void messageBoxAnswerNeverBecomesABound();
};

void DrawTest::loadSeedsAndResets()
{
    CoreFixture f;
    QCOMPARE(f.rt.randomizeCalls, 1);
    QCOMPARE(f.m.box.text(), QStringLiteral("0"));
    QVERIFY(!f.m.Timer1.enabled());
    QVERIFY(!f.m.Timer2.enabled());
    QCOMPARE(f.m.Timer1.interval(), 100);
    QCOMPARE(f.m.Timer2.interval(), 100);
    QVERIFY(!f.m.state.Num1Val.has_value());
    QCOMPARE(f.m.state.MainTop, qint16(0));
}

void DrawTest::numbersStayInRangeAndDistinct_data() { addLotteryRows(); }

namespace {

// A lottery's ranges, and what the draws of a test have brought up so far.
struct Ranges {
    int mainHighest, extraHighest, extras;
};
struct Seen {
    QSet<int> main, extra;
};

// One tick: main numbers distinct and in range, extras in range and the two extras
// different.
void checkTick(CoreFixture& f, const Ranges& r, Seen& seen)
{
    const QList<int> main = f.mainNumbers();
    QCOMPARE(QSet<int>(main.begin(), main.end()).size(), main.size());
    for (int n : main) {
        QVERIFY2(n >= 1 && n <= r.mainHighest, qPrintable(QString::number(n)));
        seen.main.insert(n);
    }
    if (r.extras == 0)
        return;
    const int first = f.m.Text(19).text().toInt();
    const int second = f.m.Text(18).text().toInt();
    QVERIFY(first >= 1 && first <= r.extraHighest);
    QVERIFY(second >= 1 && second <= r.extraHighest);
    QVERIFY(first != second);
    seen.extra.insert(second);
}

// After a draw, the state that the line and the marks read holds what the boxes show.
void checkStateMatchesTheBoxes(CoreFixture& f, bool six, const Ranges& r)
{
    QCOMPARE(f.m.state.Num1Str, (six ? f.m.shar1 : f.m.shar7).text());
    QCOMPARE(f.m.state.Num5Str, (six ? f.m.shar5 : f.m.shar11).text());
    QCOMPARE(*f.m.state.Num5Val, qint16((six ? f.m.shar5 : f.m.shar11).text().toInt()));
    if (six) {
        QCOMPARE(f.m.state.Num6Str, f.m.shar6.text());
        QVERIFY(f.m.state.Extra2Str.isEmpty());
    } else {
        QCOMPARE(f.m.state.Extra2Str, f.m.Text(18).text());
        QCOMPARE(f.m.state.Num6Val, qint16(f.m.Text(19).text().toInt()));
        QCOMPARE(f.m.state.Num6Str, r.extras == 2 ? f.m.Text(19).text() : QString());
    }
}

}  // namespace

// Every tick of many draws is sound and every draw's state matches its boxes; over the
// draws every number of the ranges comes out, and the bound itself never does.
void DrawTest::numbersStayInRangeAndDistinct()
{
    QFETCH(Lottery, lottery);
    QFETCH(int, mainHighest);
    QFETCH(int, extraHighest);
    QFETCH(int, extras);
    const Ranges ranges{mainHighest, extraHighest, extras};
    CoreFixture f;
    f.showLottery(lottery);
    Seen seen;
    for (int draw = 0; draw < 1000; ++draw) {
        f.driver.pressStart();
        for (int tick = 0; tick < 20; ++tick) {
            f.driver.tick();
            checkTick(f, ranges, seen);
            if (QTest::currentTestFailed())
                return;
        }
        checkStateMatchesTheBoxes(f, lottery == Lottery::SixOf45, ranges);
        if (QTest::currentTestFailed())
            return;
        f.list.ClearVariants();
    }
    QCOMPARE(seen.main.size(), mainHighest);
    QCOMPARE(seen.extra.size(), extraHighest);
}

void DrawTest::extraMayEqualAMainNumber()
{
    CoreFixture f;
    f.showLottery(Lottery::EuroMillions);
    f.draw.Knopka2_Click();
    bool coincided = false;
    for (int tick = 0; tick < 5000 && !coincided; ++tick) {
        f.draw.Timer2_Timer();
        coincided = f.mainNumbers().contains(f.m.Text(18).text().toInt())
                    || f.mainNumbers().contains(f.m.Text(19).text().toInt());
    }
    QVERIFY(coincided);
}

void DrawTest::drawIsExactlyTwentyTicks_data()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::newRow("6 из 45") << Lottery::SixOf45;
    QTest::newRow("PowerBall") << Lottery::PowerBall;
}

// Udalit is enabled at the end of every tick, the last one included.
void DrawTest::drawIsExactlyTwentyTicks()
{
    QFETCH(Lottery, lottery);
    CoreFixture f;
    f.showLottery(lottery);
    Button& button = f.driver.startButton();
    Timer& timer = f.driver.timer();
    f.driver.pressStart();
    QCOMPARE(f.m.state.TickCount, qint16(1));
    QVERIFY(!button.enabled());
    QVERIFY(timer.enabled());
    int ticks = 0;
    while (timer.enabled() && ticks < 100) {
        f.m.Udalit.setEnabled(false);
        f.driver.tick();
        ++ticks;
        QVERIFY(f.m.Udalit.enabled());
        QCOMPARE(button.enabled(), !timer.enabled());
    }
    QCOMPARE(ticks, 20);
    QCOMPARE(f.m.state.TickCount, qint16(21));
    QCOMPARE(f.m.Text(0).text().isEmpty(), false);
}

void DrawTest::counterRunsOneToNinetyNine_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("first start") << "0"
                                 << "1";
    QTest::newRow("98th to 99th") << "98"
                                  << "99";
    QTest::newRow("100th start wraps") << "99"
                                       << "1";
    QTest::newRow("not a number") << "abc"
                                  << "1";
    QTest::newRow("empty") << ""
                           << "1";
    QTest::newRow("leading number") << "41 tickets"
                                    << "42";
    QTest::newRow("huge") << "1e400"
                          << "1";
    QTest::newRow("above 99") << "250"
                              << "1";
}

void DrawTest::counterRunsOneToNinetyNine()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    CoreFixture f;
    f.m.box.setText(before);
    f.draw.Knopka_Click();
    QCOMPARE(f.m.box.text(), after);

    CoreFixture five;
    five.showLottery(Lottery::FiveOf36);
    five.m.box.setText(before);
    five.draw.Knopka2_Click();
    QCOMPARE(five.m.box.text(), after);
}

// At the end: timer off and button on before any mark; the marks of the lottery's ticket,
// then the list entry (whose full-list question sees them drawn), the focus moved back last.
void DrawTest::endOfDrawRunsMarksThenListThenFocus_data()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::addColumn<QStringList>("calls");
    const QString listed = QStringLiteral("Fokus (listed)");
    QTest::newRow("6 из 45") << Lottery::SixOf45
                             << QStringList{"MarkA1", "MarkA2", "MarkA3", "MarkA4", "MarkA5", "MarkA6", listed};
    QTest::newRow("5 из 36") << Lottery::FiveOf36
                             << QStringList{"MarkA1", "MarkA2", "MarkA3", "MarkA4", "MarkA5", listed};
    QTest::newRow("EuroJackpot") << Lottery::EuroJackpot
                                 << QStringList{"MarkB1", "MarkB2", "MarkB3", "MarkB4", "MarkB5", listed};
    QTest::newRow("MegaMillions") << Lottery::MegaMillions
                                  << QStringList{"MarkB1", "MarkB2", "MarkB3", "MarkB4", "MarkB5", listed};
}

void DrawTest::endOfDrawRunsMarksThenListThenFocus()
{
    QFETCH(Lottery, lottery);
    QFETCH(QStringList, calls);
    CoreFixture f;
    f.showLottery(lottery);
    f.driver.pressStart();
    for (int tick = 0; tick < 19; ++tick)
        f.driver.tick();
    QVERIFY(f.outcalls.calls.isEmpty());
    bool timerStoppedFirst = false;
    f.outcalls.onCall = [&] { timerStoppedFirst = !f.driver.timer().enabled() && f.driver.startButton().enabled(); };
    f.driver.tick();
    QCOMPARE(f.outcalls.calls, calls);
    QVERIFY(timerStoppedFirst);
}

// The full-list question comes after the marks, with the timer already stopped.
void DrawTest::fullListQuestionComesAfterTheMarks()
{
    CoreFixture f;
    for (int k = 0; k < 17; ++k)
        f.m.Text(k).setText(QStringLiteral("filled"));
    bool asked = false;
    f.rt.onShow = [&](const ScriptedRuntime::Shown& shown) {
        if (shown.style != msg::YesNoQuestion)
            return;
        asked = true;
        QVERIFY(!f.m.Timer1.enabled());
        QCOMPARE(f.outcalls.calls.size(), 6);
        QCOMPARE(f.m.Text(17).text(), f.m.state.VariantLines[17]);
    };
    f.rt.answers = {msg::Yes};
    f.runDraw();
    QVERIFY(asked);
    QCOMPARE(f.outcalls.calls.mid(6), (QStringList{"Pas (listed)", "Fokus (listed)"}));
}

void DrawTest::lotteryChoiceIsLockedDuringADraw()
{
    CoreFixture f;
    const auto choices = [&f] {
        return QList<bool>{f.m.A5x36.enabled(),      f.m.A6x45.enabled(),     f.m.A5x50.enabled(),
                           f.m.A5x59.enabled(),      f.m.A5x75.enabled(),     f.m.Knopka5_36.enabled(),
                           f.m.Knopka6_45.enabled(), f.m.Knopka550.enabled(), f.m.Knopka559.enabled(),
                           f.m.Knopka575.enabled(),  f.m.Label6.enabled()};
    };
    const QList<bool> allOn(11, true);
    QCOMPARE(choices(), allOn);
    f.draw.Knopka_Click();
    QCOMPARE(choices(), QList<bool>(11, false));
    for (int tick = 0; tick < 19; ++tick)
        f.draw.Timer1_Timer();
    QCOMPARE(choices(), QList<bool>(11, false));
    f.draw.Timer1_Timer();
    QCOMPARE(choices(), allOn);

    f.showLottery(Lottery::MegaMillions);
    f.draw.Knopka2_Click();
    QCOMPARE(choices(), QList<bool>(11, false));
    while (f.m.Timer2.enabled())
        f.draw.Timer2_Timer();
    QCOMPARE(choices(), allOn);
}

// A bound that leaves fewer values than boxes would spin for ever; the tick leaves the row
// as it was and the draw still ends after its twenty ticks.
void DrawTest::boundTooSmallForTheRowDrawsNothing()
{
    CoreFixture six;
    six.m.Image2.setVisible(false);
    six.m.state.MainTop = 6;
    QCOMPARE(six.runDraw(), 20);
    QVERIFY(six.m.shar1.text().isEmpty());

    CoreFixture five;
    five.showLottery(Lottery::PowerBall);
    five.m.Image5.setVisible(false);
    five.m.state.MainTop = 40;
    five.m.state.ExtraTop = 2;
    QCOMPARE(five.runDraw(), 20);
    QVERIFY(!five.m.shar11.text().isEmpty());
    QVERIFY(five.m.Text(18).text().isEmpty());
}

// A question's answer is stored in MainTop; the next tick in a known layout sets the bound
// again before drawing.
void DrawTest::messageBoxAnswerNeverBecomesABound()
{
    CoreFixture f;
    f.showLottery(Lottery::FiveOf36);
    f.m.Text(0).setText(QStringLiteral("1, 2, 3, 4, 5 + 1"));
    f.rt.answers = {msg::No};
    f.list.Udalit_Click();
    QCOMPARE(f.m.state.MainTop, qint16(msg::No));
    f.draw.Knopka2_Click();
    f.draw.Timer2_Timer();
    QCOMPARE(f.m.state.MainTop, qint16(37));
    QCOMPARE(f.m.state.ExtraTop, qint16(5));
}

QTEST_MAIN(DrawTest)
#include "test_draw.moc"
