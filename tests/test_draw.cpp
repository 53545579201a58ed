// The animated draw: ranges, distinct numbers, the twenty ticks, the counter and the end of
// a draw.
#include <QSet>
#include <QTest>

#include "runtime/drawing_surface.h"
#include "support/form_fixture.h"

// Plays draws on a fixture form by calling the start button and timer handlers directly, then
// reads the boxes, the shared state and the enabled controls. 6 из 45 goes through Knopka, Timer1
// and the boxes from shar1; the other lotteries go through Knopka2, Timer2 and the boxes from
// shar7, with their extras in Text(19) and Text(18). A start click has to come before the ticks,
// since it sets the tick count and turns the timer on. Message boxes are answered from a scripted
// list. Lottery is registered as a metatype so that the data tables can carry it.
Q_DECLARE_METATYPE(Lottery)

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
    void endOfDrawRunsMarksThenListThenFocus();
    void lotteryChoiceIsLockedDuringADraw();
    void boundTooSmallForTheRowDrawsNothing();
    void messageBoxAnswerNeverBecomesABound();
};

namespace {

// The limits are inclusive and written out here instead of being read from the mode table, so a
// wrong bound there cannot agree with itself. For 6 из 45 the zeros stand for no extras.
void addLotteryRows()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::addColumn<int>("mainHighest");
    QTest::addColumn<int>("extraHighest");
    QTest::addColumn<int>("extras");
    QTest::newRow("6 из 45") << Lottery::SixOf45 << 45 << 0 << 0;
    QTest::newRow("5 из 36") << Lottery::FiveOf36 << 36 << 4 << 1;
    QTest::newRow("EuroMillions") << Lottery::EuroMillions << 50 << 12 << 2;
    QTest::newRow("EuroJackpot") << Lottery::EuroJackpot << 50 << 10 << 2;
    QTest::newRow("PowerBall") << Lottery::PowerBall << 69 << 26 << 1;
    QTest::newRow("MegaMillions") << Lottery::MegaMillions << 70 << 25 << 1;
}

}  // namespace

void DrawTest::loadSeedsAndResets()
{
    FormFixture f;
    QCOMPARE(f.rt.randomizeCalls, 1);
    QCOMPARE(f.form.box.text(), QStringLiteral("0"));
    QVERIFY(!f.form.Timer1.enabled());
    QVERIFY(!f.form.Timer2.enabled());
    QCOMPARE(f.form.Timer1.interval(), 100);
    QCOMPARE(f.form.Timer2.interval(), 100);
    // Until a draw has run there is no number and no bound, and the number is an empty optional,
    // not a zero.
    QVERIFY(!f.form.state.Num1Val.has_value());
    QCOMPARE(f.form.state.MainTop, qint16(0));
}

void DrawTest::numbersStayInRangeAndDistinct_data() { addLotteryRows(); }

// Every tick of many draws: main numbers distinct and in range, extras in range and the two
// extras of the two-extra lotteries different; the bound itself never comes out.
void DrawTest::numbersStayInRangeAndDistinct()
{
    QFETCH(Lottery, lottery);
    QFETCH(int, mainHighest);
    QFETCH(int, extraHighest);
    QFETCH(int, extras);
    FormFixture f;
    f.showLottery(lottery);
    // Collected over the whole run to prove at the end that each number of the range can come out.
    QSet<int> seenMain;
    QSet<int> seenExtra;
    const bool six = lottery == Lottery::SixOf45;
    for (int draw = 0; draw < 1000; ++draw) {
        if (six)
            f.form.Knopka_Click();
        else
            f.form.Knopka2_Click();
        for (int tick = 0; tick < 20; ++tick) {
            if (six)
                f.form.Timer1_Timer();
            else
                f.form.Timer2_Timer();
            const QList<int> main = f.mainNumbers();
            // A set drops repeats, so the sizes match only if the numbers are distinct.
            QCOMPARE(QSet<int>(main.begin(), main.end()).size(), main.size());
            for (int n : main) {
                QVERIFY2(n >= 1 && n <= mainHighest, qPrintable(QString::number(n)));
                seenMain.insert(n);
            }
            if (extras == 0)
                continue;
            // The first extra is checked in the one-extra lotteries as well: Text(19) gets a
            // number there too, and it must differ from the second.
            const int first = f.form.Text(19).text().toInt();
            const int second = f.form.Text(18).text().toInt();
            QVERIFY(first >= 1 && first <= extraHighest);
            QVERIFY(second >= 1 && second <= extraHighest);
            QVERIFY(first != second);
            seenExtra.insert(second);
        }
        // The state the line and the marks read holds what the boxes show.
        QCOMPARE(f.form.state.Num1Str, (six ? f.form.shar1 : f.form.shar7).text());
        QCOMPARE(f.form.state.Num5Str, (six ? f.form.shar5 : f.form.shar11).text());
        QCOMPARE(*f.form.state.Num5Val, qint16((six ? f.form.shar5 : f.form.shar11).text().toInt()));
        if (six) {
            QCOMPARE(f.form.state.Num6Str, f.form.shar6.text());
            QVERIFY(f.form.state.Extra2Str.isEmpty());
        } else {
            QCOMPARE(f.form.state.Extra2Str, f.form.Text(18).text());
            // The first extra goes into Num6Val in every lottery with extras, but its text goes
            // into Num6Str only where two extras belong in the line.
            QCOMPARE(f.form.state.Num6Val, qint16(f.form.Text(19).text().toInt()));
            QCOMPARE(f.form.state.Num6Str, extras == 2 ? f.form.Text(19).text() : QString());
        }
        // Emptied after each draw, as otherwise the eighteenth line would fill the list and bring
        // up its question.
        f.form.ClearVariants();
    }
    // 1000 draws of 20 ticks give 20000 rows, enough for each number to turn up. Together with the
    // range checks this shows that the highest number is reachable and the one above it is not.
    QCOMPARE(seenMain.size(), mainHighest);
    QCOMPARE(seenExtra.size(), extraHighest);
}

void DrawTest::extraMayEqualAMainNumber()
{
    FormFixture f;
    f.showLottery(Lottery::EuroMillions);
    f.form.Knopka2_Click();
    bool coincided = false;
    // Two extras miss all five main numbers with a chance of 45·44 / (50·49), about 0.81, if draws
    // are uniform. A match is thus expected within a few ticks, and the limit only stops the loop
    // if none can occur.
    for (int tick = 0; tick < 5000 && !coincided; ++tick) {
        f.form.Timer2_Timer();
        coincided = f.mainNumbers().contains(f.form.Text(18).text().toInt())
                    || f.mainNumbers().contains(f.form.Text(19).text().toInt());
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
    FormFixture f;
    f.showLottery(lottery);
    const bool six = lottery == Lottery::SixOf45;
    Control& button = six ? f.form.Knopka : f.form.Knopka2;
    Timer& timer = six ? f.form.Timer1 : f.form.Timer2;
    six ? f.form.Knopka_Click() : f.form.Knopka2_Click();
    QCOMPARE(f.form.state.TickCount, qint16(1));
    QVERIFY(!button.enabled());
    QVERIFY(timer.enabled());
    int ticks = 0;
    // The cap of 100 makes a draw that fails to stop fail the test instead of hanging it.
    while (timer.enabled() && ticks < 100) {
        // Turned off before the tick, so that finding it on afterwards proves this very tick
        // enabled it.
        f.form.Udalit.setEnabled(false);
        six ? f.form.Timer1_Timer() : f.form.Timer2_Timer();
        ++ticks;
        QVERIFY(f.form.Udalit.enabled());
        // The button must come back in the same tick that stops the timer, neither earlier nor
        // later.
        QCOMPARE(button.enabled(), !timer.enabled());
    }
    QCOMPARE(ticks, 20);
    // The count starts at 1 and grows by one a tick, so twenty ticks leave it at 21.
    QCOMPARE(f.form.state.TickCount, qint16(21));
    QCOMPARE(f.form.Text(0).text().isEmpty(), false);
}

// The counter is text the user can edit. Leading digits are used, «41 tickets» giving 42, while
// text without a number, a value too large to hold and anything that would pass 99 start again at
// 1.
void DrawTest::counterRunsOneToNinetyNine_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("first start") << "0" << "1";
    QTest::newRow("98th to 99th") << "98" << "99";
    QTest::newRow("100th start wraps") << "99" << "1";
    QTest::newRow("not a number") << "abc" << "1";
    QTest::newRow("empty") << "" << "1";
    QTest::newRow("leading number") << "41 tickets" << "42";
    QTest::newRow("huge") << "1e400" << "1";
    QTest::newRow("above 99") << "250" << "1";
}

void DrawTest::counterRunsOneToNinetyNine()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    FormFixture f;
    f.form.box.setText(before);
    f.form.Knopka_Click();
    QCOMPARE(f.form.box.text(), after);

    // Knopka2 has its own click handler, so the same rows are run through it as well.
    FormFixture five;
    five.showLottery(Lottery::FiveOf36);
    five.form.box.setText(before);
    five.form.Knopka2_Click();
    QCOMPARE(five.form.box.text(), after);
}

// At the end: timer off and button on before any mark; the marks before the list entry
// (whose full-list question sees them drawn); the focus moved back last.
void DrawTest::endOfDrawRunsMarksThenListThenFocus()
{
    FormFixture f;
    f.form.show();
    // Keyboard focus can be checked only on a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    // With seventeen slots taken, a single draw fills the last one and brings up the question.
    for (int k = 0; k < 17; ++k)
        f.form.Text(k).setText(QStringLiteral("filled"));
    bool asked = false;
    // Runs while the question is up and so sees the form in the middle of the last tick. A failed
    // check in here leaves only the callback, not the test function.
    f.rt.onShow = [&](const ScriptedRuntime::Shown& shown) {
        if (shown.style != msg::YesNoQuestion)
            return;
        asked = true;
        QVERIFY(!f.form.Timer1.enabled());
        QVERIFY(f.form.Knopka.enabled());
        // Six main numbers with two lines each.
        QCOMPARE(f.form.drawing().segments().size(), 12);
        QCOMPARE(f.form.Text(17).text(), f.form.state.VariantLines[17]);
        QVERIFY(f.form.box.hasFocus());
    };
    f.rt.answers = {msg::Yes};
    f.runDraw();
    // Without this the test would pass when the question did not come and none of the checks above
    // ran.
    QVERIFY(asked);
    QVERIFY(f.form.Knopka.hasFocus());
}

void DrawTest::lotteryChoiceIsLockedDuringADraw()
{
    FormFixture f;
    const auto choices = [&f] {
        return QList<bool>{f.form.A5x36.enabled(),      f.form.A6x45.enabled(),      f.form.A5x50.enabled(),
                           f.form.A5x59.enabled(),      f.form.A5x75.enabled(),      f.form.Knopka5_36.enabled(),
                           f.form.Knopka6_45.enabled(), f.form.Knopka550.enabled(),  f.form.Knopka559.enabled(),
                           f.form.Knopka575.enabled(),  f.form.Label6.enabled()};
    };
    const QList<bool> allOn(11, true);
    QCOMPARE(choices(), allOn);
    f.form.Knopka_Click();
    QCOMPARE(choices(), QList<bool>(11, false));
    // Nineteen ticks must leave the choice locked; the twentieth, called below, frees it.
    for (int tick = 0; tick < 19; ++tick)
        f.form.Timer1_Timer();
    QCOMPARE(choices(), QList<bool>(11, false));
    f.form.Timer1_Timer();
    QCOMPARE(choices(), allOn);

    f.showLottery(Lottery::MegaMillions);
    f.form.Knopka2_Click();
    QCOMPARE(choices(), QList<bool>(11, false));
    while (f.form.Timer2.enabled())
        f.form.Timer2_Timer();
    QCOMPARE(choices(), allOn);
}

// A bound that leaves fewer values than boxes would spin for ever; the tick leaves the row
// as it was and the draw still ends after its twenty ticks.
void DrawTest::boundTooSmallForTheRowDrawsNothing()
{
    FormFixture six;
    // With its ticket picture hidden the form is in no known layout, so the tick does not set the
    // bounds again and the planted ones stay in force.
    six.form.Image2.setVisible(false);
    // The bound is exclusive: 6 leaves the values 1 to 5 for six boxes.
    six.form.state.MainTop = 6;
    QCOMPARE(six.runDraw(), 20);
    QVERIFY(six.form.shar1.text().isEmpty());

    FormFixture five;
    five.showLottery(Lottery::PowerBall);
    five.form.Image5.setVisible(false);
    five.form.state.MainTop = 40;
    // Main numbers 1 to 39 suffice for five boxes, but an extra bound of 2 leaves only the value 1
    // for two extras. The main row is therefore drawn while the extras stay blank.
    five.form.state.ExtraTop = 2;
    QCOMPARE(five.runDraw(), 20);
    QVERIFY(!five.form.shar11.text().isEmpty());
    QVERIFY(five.form.Text(18).text().isEmpty());
}

// A question's answer is stored in MainTop; the next tick in a known layout sets the bound
// again before drawing.
void DrawTest::messageBoxAnswerNeverBecomesABound()
{
    FormFixture f;
    f.showLottery(Lottery::FiveOf36);
    f.form.Text(0).setText(QStringLiteral("1, 2, 3, 4, 5 + 1"));
    f.rt.answers = {msg::No};
    f.form.Udalit_Click();
    QCOMPARE(f.form.state.MainTop, qint16(msg::No));
    f.form.Knopka2_Click();
    f.form.Timer2_Timer();
    // One above the highest numbers of 5 из 36, 36 and 4, in place of the stored answer.
    QCOMPARE(f.form.state.MainTop, qint16(37));
    QCOMPARE(f.form.state.ExtraTop, qint16(5));
}

QTEST_MAIN(DrawTest)
#include "test_draw.moc"
