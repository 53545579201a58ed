// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a lottery: each layout against its design, switching between every two
// lotteries with and without variants, the EuroJackpot toggle, and a draw in each lottery
// from the real window, crossed on its own ticket.
#include <QRegularExpression>
#include <QTest>

#include "support/form_fixture.h"
#include "support/lotteries.h"
#include "support/window_checks.h"
#include "ticket/ticket_grids.h"

class LotteryLayoutsTest : public QObject {
    Q_OBJECT
private slots:
    void layoutStandsAsDesigned_data();
    void layoutStandsAsDesigned();
    void switchingBetweenLotteries_data();
    void switchingBetweenLotteries();
    void euroJackpotToggle_data();
    void euroJackpotToggle();
    void euroMillionsFromTheMenuLeavesEuroJackpot();
    void noChoiceWhileADrawRuns();
    void drawInEachLotteryIsCrossedOnItsTicket_data();
    void drawInEachLotteryIsCrossedOnItsTicket();
};

namespace {

using M = Form1Module;

// What each lottery's layout must show, written down from the design.
struct Expected {
    Layouts::Layout layout;
    int ticket;  // k of Image1..Image5
    bool sixBalls;
    QSize ballPicture;
    QList<int> pictureLefts, boxLefts;
    int picturesTop, boxesTop, knopka2Top, knopkaTop;
    int columnWidth, columnLeft;
    QString title;
    int titleLeft, titleWidth;
    bool label4;
    QString label4Caption;
    int label4Left, label4Top, label4Width;
    bool label6;
    int text18Left, text18Top;  // -1: hidden
    bool text19;
    Button M::*start;
    MenuItem M::*checked;
    Button M::*modeButton;
};

const QSize kRussianBall(1080, 1050), kEuropeanBall(1005, 960), kAmericanBall(1005, 990);
const QList<int> kShiftedPictures{480, 1560, 2640, 3740, 4800}, kShiftedBoxes{840, 1920, 3000, 4080, 5160};

const QList<Expected>& expectations()
{
    // clang-format off
    static const QList<Expected> all{
    //  layout             ticket six    ball picture   picture lefts                 box lefts                     tops: pictures boxes Knopka2 Knopka  column      title                 left  width  Label4: shown caption            left  top   width  Label6  Text(18)    Text(19) start        checked    mode button
        {&Layouts::Bil5_36, 1,    false, kRussianBall,  kShiftedPictures,             kShiftedBoxes,                5640, 6000, 7440, 7440,          2655, 6840, "Спортлото 5 из 36", 1500, 3510,  true,  "Дополнительный",  1020, 4420, 4220,  false,  4440, 4350, false,   &M::Knopka2, &M::A5x36, &M::Knopka5_36},
        {&Layouts::Bil6_45, 2,    true,  kRussianBall,  {0, 1080, 2160, 3260, 4320},  {0, 1440, 2520, 3600, 4680},  5640, 5640, 7440, 7440,          2655, 6840, "Спортлото 6 из 45", 1500, 3510,  false, "",                0,    0,    0,     false,  -1,   -1,   false,   &M::Knopka,  &M::A6x45, &M::Knopka6_45},
        {&Layouts::Bil5_50, 3,    false, kEuropeanBall, kShiftedPictures,             kShiftedBoxes,                5640, 6000, 7440, 7440,          3375, 6240, "EuroMillions",      960,  4630,  true,  "Lucky Stars",     2695, 4440, 1695,  true,   5040, 4320, true,    &M::Knopka2, &M::A5x50, &M::Knopka550},
        {&Layouts::Bil5_59, 5,    false, kAmericanBall, kShiftedPictures,             kShiftedBoxes,                6650, 6999, 7950, 6650,          3375, 6240, "PowerBall",         960,  4630,  true,  "Power Ball",      3940, 5900, 1695,  false,  4440, 5330, false,   &M::Knopka2, &M::A5x59, &M::Knopka559},
        {&Layouts::Bil5_75, 4,    false, kAmericanBall, kShiftedPictures,             kShiftedBoxes,                6650, 6999, 7950, 6650,          3375, 6240, "MegaMillions",      960,  4630,  true,  "Mega Ball",       3240, 6000, 1695,  false,  5040, 5880, false,   &M::Knopka2, &M::A5x75, &M::Knopka575},
    };
    // clang-format on
    return all;
}

const char* const kNames[] = {"5 из 36", "6 из 45", "EuroMillions", "PowerBall", "MegaMillions"};

QList<MenuItem*> lotteryEntries(M& m) { return {&m.A5x36, &m.A6x45, &m.A5x50, &m.A5x59, &m.A5x75}; }
QList<Button*> modeButtons(M& m) { return {&m.Knopka5_36, &m.Knopka6_45, &m.Knopka550, &m.Knopka559, &m.Knopka575}; }

// After any finished layout the window is whole for its lottery: its one ticket, start
// button and checked entry, its own mode button hidden, its ball row and list sound.
void checkWindowWhole(M& m, int lottery)
{
    static constexpr Lottery kLotteries[] = {Lottery::FiveOf36, Lottery::SixOf45, Lottery::EuroMillions,
                                             Lottery::PowerBall, Lottery::MegaMillions};
    QCOMPARE(windowFaults(m, kLotteries[lottery]), QStringList());
}

// Chooses a lottery as the user does: with its mode button when it shows, else its menu.
void choose(FormFixture& f, int lottery)
{
    Button& button = *modeButtons(f.m)[lottery];
    if (button.visible())
        QTest::mouseClick(button.button(), Qt::LeftButton);
    else
        lotteryEntries(f.m)[lottery]->action()->trigger();
}

QPointF centreOf(const Cross& c)
{
    return QPointF((c.falling.x1 + c.falling.x2) / 2, (c.falling.y1 + c.falling.y2) / 2);
}

// The steps of a layout's check against its design, in the order the layout takes them.

void checkTicketAndBallRow(M& m, const Expected& e)
{
    QVERIFY(m.Image(e.ticket).visible());
    QCOMPARE(m.Image11.visible(), e.sixBalls);
    for (int k = 0; k < 5; ++k) {
        Picture& ball = m.Image(6 + k);
        QCOMPARE(QSize(ball.width(), ball.height()), e.ballPicture);
        QCOMPARE(ball.picture().cacheKey(), (e.ballPicture == kRussianBall    ? m.Image13
                                             : e.ballPicture == kEuropeanBall ? m.Image14
                                                                              : m.Image12)
                                                .picture()
                                                .cacheKey());
        QCOMPARE(ball.left(), e.pictureLefts[k]);
        QCOMPARE(ball.top(), e.picturesTop);
        QCOMPARE(m.shar(7 + k).left(), e.boxLefts[k]);
        QCOMPARE(m.shar(7 + k).top(), e.boxesTop);
    }
    QCOMPARE(m.Knopka2.top(), e.knopka2Top);
    QCOMPARE(m.Knopka.top(), e.knopkaTop);
    QCOMPARE(m.Knopka.left(), 2400);
}

void checkVariantColumn(M& m, const Expected& e)
{
    QCOMPARE(m.state.Idx, qint16(18));
    for (int k = 0; k < kVariantSlots; ++k) {
        QCOMPARE(m.Text(k).width(), e.columnWidth);
        QCOMPARE(m.Text(k).left(), e.columnLeft);
        QVERIFY(m.Text(k).text().isEmpty());
    }
}

void checkTitleAndLabels(M& m, const Expected& e)
{
    QCOMPARE(m.Text19.text(), e.title);
    QCOMPARE(m.Text19.left(), e.titleLeft);
    QCOMPARE(m.Text19.width(), e.titleWidth);
    QCOMPARE(m.Label4.visible(), e.label4);
    if (e.label4) {
        QCOMPARE(m.Label4.caption(), e.label4Caption);
        QCOMPARE(QList<int>({m.Label4.left(), m.Label4.top(), m.Label4.width()}),
                 QList<int>({e.label4Left, e.label4Top, e.label4Width}));
    }
    QCOMPARE(m.Label6.visible(), e.label6);
    if (e.label6) {
        QCOMPARE(m.Label6.caption(), QStringLiteral("EuroJackpot"));
        QCOMPARE(m.Label6.left(), 2520);
        QCOMPARE(m.Label6.top(), 5040);
    }
}

void checkExtraBoxes(M& m, const Expected& e)
{
    QCOMPARE(m.Text(18).visible(), e.text18Left >= 0);
    if (e.text18Left >= 0)
        QCOMPARE(QPoint(m.Text(18).left(), m.Text(18).top()), QPoint(e.text18Left, e.text18Top));
    QCOMPARE(m.Text(19).visible(), e.text19);
    if (e.text19)
        QCOMPARE(QPoint(m.Text(19).left(), m.Text(19).top()), QPoint(4440, 4320));
}

void checkStartButtonAndChoices(M& m, const Expected& e)
{
    QVERIFY((m.*e.start).visible());
    QCOMPARE(m.box.text(), QStringLiteral("0"));
    for (MenuItem* entry : lotteryEntries(m)) {
        QCOMPARE(entry->checked(), entry == &(m.*e.checked));
        // An entry no longer checked shows no empty check box either.
        QCOMPARE(entry->action()->isCheckable(), entry == &(m.*e.checked));
    }
    for (Button* button : modeButtons(m))
        QCOMPARE(button->visible(), button != &(m.*e.modeButton));
}

void checkBallBoxes(M& m, const Expected& e)
{
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(m.shar(k).visible(), e.sixBalls);
        if (e.sixBalls)
            QVERIFY(m.shar(k).text().isEmpty());
    }
    for (int k = 7; k <= 11; ++k) {
        if (e.sixBalls)
            QVERIFY(!m.shar(k).visible());
        QVERIFY(m.shar(k).text().isEmpty());
    }
    QVERIFY((m.*e.start).hasFocus());
}

}  // namespace

void LotteryLayoutsTest::layoutStandsAsDesigned_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<int>("before");  // the lottery laid out first
    for (int to = 0; to < 5; ++to)
        for (int from : {1, 3})
            QTest::addRow("%s after %s", kNames[to], kNames[from]) << to << from;
}

void LotteryLayoutsTest::layoutStandsAsDesigned()
{
    QFETCH(int, lottery);
    QFETCH(int, before);
    const Expected& e = expectations()[lottery];
    FormFixture f;
    M& m = f.m;
    (f.window.layouts().*expectations()[before].layout)();
    (f.window.layouts().*e.layout)();

    checkWindowWhole(m, lottery);
    for (auto step : {checkTicketAndBallRow, checkVariantColumn, checkTitleAndLabels, checkExtraBoxes,
                      checkStartButtonAndChoices, checkBallBoxes}) {
        if (QTest::currentTestFailed())
            return;
        step(m, e);
    }
}

void LotteryLayoutsTest::switchingBetweenLotteries_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("variants");
    QTest::addColumn<msg::Answer>("answer");
    for (int from = 0; from < 5; ++from) {
        for (int to = 0; to < 5; ++to) {
            QTest::addRow("%s to %s, empty list", kNames[from], kNames[to]) << from << to << false << msg::Yes;
            QTest::addRow("%s to %s, yes", kNames[from], kNames[to]) << from << to << true << msg::Yes;
            QTest::addRow("%s to %s, no", kNames[from], kNames[to]) << from << to << true << msg::No;
        }
    }
}

// With an empty list a choice switches at once, with no question. With variants the
// question comes first; either answer then switches and wipes the list and the counter.
// The crosses go in every case, also those a draw left after its list was emptied.
void LotteryLayoutsTest::switchingBetweenLotteries()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, variants);
    QFETCH(msg::Answer, answer);
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    choose(f, from);
    f.rt.shown.clear();
    f.runDraw();
    if (variants)
        f.runDraw();
    else
        f.window.variantList().ClearVariants();  // as «Удалить варианты» leaves the window
    QVERIFY(!f.m.drawing.surface().segments().isEmpty());
    const QString firstLine = f.m.state.VariantLines[0];
    f.rt.answers = {answer};
    choose(f, to);

    const Expected& e = expectations()[to];
    QCOMPARE(f.m.Text19.text(), e.title);
    checkWindowWhole(f.m, to);
    QVERIFY(f.m.drawing.surface().segments().isEmpty());
    if (!variants) {
        QVERIFY(f.rt.shown.isEmpty());
        return;
    }
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Варианты будут удалены.\r\nСохранить варианты?"));
    QCOMPARE(f.rt.shown[0].style, msg::YesNoQuestion);
    QVERIFY(f.rt.shown[0].title.isEmpty());
    QCOMPARE(f.m.state.MainTop, qint16(answer));
    // Yes exported the old lottery's variants before they were wiped; No did not.
    QCOMPARE(f.notepad.isOpen(), answer == msg::Yes);
    if (answer == msg::Yes)
        QCOMPARE(f.notepad.text().section(QStringLiteral("\r\n"), 1, 1), firstLine);
    QCOMPARE(f.m.box.text(), QStringLiteral("0"));
    for (int k = 0; k < kVariantSlots; ++k) {
        QVERIFY(f.m.Text(k).text().isEmpty());
        QVERIFY(f.m.state.VariantLines[k].isEmpty());
    }
}

void LotteryLayoutsTest::euroJackpotToggle_data()
{
    QTest::addColumn<bool>("variants");
    QTest::addColumn<msg::Answer>("answer");
    QTest::newRow("empty list") << false << msg::Yes;
    QTest::newRow("variants, yes") << true << msg::Yes;
    QTest::newRow("variants, no") << true << msg::No;
}

// EuroMillions to EuroJackpot changes the title and the two captions and erases the
// crosses; back again is the full EuroMillions layout.
void LotteryLayoutsTest::euroJackpotToggle()
{
    QFETCH(bool, variants);
    QFETCH(msg::Answer, answer);
    FormFixture f;
    f.window.layouts().Bil5_50();
    f.runDraw();
    if (!variants)
        f.window.variantList().ClearVariants();
    f.m.box.setText(QStringLiteral("7"));
    f.rt.answers = {answer, answer};
    f.window.layouts().Label6_Click();
    QCOMPARE(f.rt.shown.size(), variants ? 1 : 0);
    QVERIFY(f.m.drawing.surface().segments().isEmpty());
    QCOMPARE(f.m.Text19.text(), QStringLiteral("EuroJackpot"));
    QCOMPARE(f.m.Label4.caption(), QStringLiteral("Euro Stars"));
    QCOMPARE(f.m.Label6.caption(), QStringLiteral("EuroMillions"));
    QCOMPARE(f.m.box.text(), variants ? QStringLiteral("0") : QStringLiteral("7"));
    QVERIFY(f.m.Image3.visible() && f.m.Text(19).visible() && f.m.Knopka2.visible());
    QVERIFY(f.m.A5x50.checked() && !f.m.Knopka550.visible());
    QVERIFY(f.m.Text(0).text().isEmpty());

    if (variants)
        f.runDraw();
    f.m.box.setText(QStringLiteral("7"));
    f.window.layouts().Label6_Click();
    QCOMPARE(f.rt.shown.size(), variants ? 2 : 0);
    QCOMPARE(f.m.Text19.text(), QStringLiteral("EuroMillions"));
    QCOMPARE(f.m.Label4.caption(), QStringLiteral("Lucky Stars"));
    QCOMPARE(f.m.Label6.caption(), QStringLiteral("EuroJackpot"));
    QCOMPARE(f.m.box.text(), QStringLiteral("0"));
    QVERIFY(f.m.Knopka2.hasFocus());
}

void LotteryLayoutsTest::euroMillionsFromTheMenuLeavesEuroJackpot()
{
    FormFixture f;
    f.showLottery(Lottery::EuroJackpot);
    QCOMPARE(f.m.Text19.text(), QStringLiteral("EuroJackpot"));
    QVERIFY(!f.m.Knopka550.visible());
    f.m.A5x50.action()->trigger();
    QCOMPARE(f.m.Text19.text(), QStringLiteral("EuroMillions"));
    QCOMPARE(f.m.Label4.caption(), QStringLiteral("Lucky Stars"));
    QCOMPARE(f.m.Label6.caption(), QStringLiteral("EuroJackpot"));
    QVERIFY(f.m.A5x50.checked());
}

// While a draw runs every way of choosing is shut: the entries, buttons and Label6 are
// disabled, and a choice that reaches the window anyway changes nothing.
void LotteryLayoutsTest::noChoiceWhileADrawRuns()
{
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.layouts().Bil5_50();
    f.driver.pressStart();
    f.driver.tick();
    for (MenuItem* entry : lotteryEntries(f.m))
        QVERIFY(!entry->enabled());
    for (Button* button : modeButtons(f.m))
        QVERIFY(!button->enabled());
    QVERIFY(!f.m.Label6.enabled());
    QTest::mouseClick(f.m.Label6.label(), Qt::LeftButton);
    f.window.layouts().Label6_Click();
    f.window.layouts().chooseLottery(&Layouts::Bil6_45);
    QCOMPARE(f.m.Text19.text(), QStringLiteral("EuroMillions"));
    QVERIFY(f.m.Image3.visible());
    while (f.m.Timer2.enabled())
        f.driver.tick();
    for (MenuItem* entry : lotteryEntries(f.m))
        QVERIFY(entry->enabled());
    QVERIFY(f.m.Label6.enabled());
    f.window.layouts().Label6_Click();
    QCOMPARE(f.m.Text19.text(), QStringLiteral("EuroJackpot"));
}

void LotteryLayoutsTest::drawInEachLotteryIsCrossedOnItsTicket_data() { addLotteryRows(); }

// From the real window after choosing the lottery: the numbers in range, the line in its
// form, and on a grab of the window blue exactly at the crosses of the main numbers.
void LotteryLayoutsTest::drawInEachLotteryIsCrossedOnItsTicket()
{
    QFETCH(Lottery, lottery);
    QFETCH(int, mainHighest);
    QFETCH(int, extraHighest);
    QFETCH(int, extras);
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.layouts().Bil5_36();  // start from another lottery than 6 из 45
    f.showLottery(lottery);
    const TicketGrid& grid = lottery == Lottery::SixOf45 || lottery == Lottery::FiveOf36 ? kTicketA : kTicketB;
    const QString number = QStringLiteral("([1-9][0-9]?)");
    QString form =
        number + QStringLiteral("(, ") + number + QStringLiteral("){%1}").arg(lottery == Lottery::SixOf45 ? 5 : 4);
    if (extras >= 1)
        form += QStringLiteral(" \\+ ") + number;
    if (extras == 2)
        form += QStringLiteral(", ") + number;
    const QRegularExpression lineForm(QLatin1Char('^') + form + QLatin1Char('$'));

    for (int draw = 0; draw < 3; ++draw) {
        QCOMPARE(f.runDraw(), 20);
        const QList<int> main = f.mainNumbers();
        for (int n : main)
            QVERIFY(n >= 1 && n <= mainHighest);
        const QString line = f.m.Text(draw).text();
        QVERIFY2(lineForm.match(line).hasMatch(), qPrintable(line));
        QStringList expected;
        for (int n : main)
            expected << QString::number(n);
        QString joined = expected.join(QStringLiteral(", "));
        if (extras == 1)
            joined += QStringLiteral(" + ") + f.m.Text(18).text();
        if (extras == 2)
            joined += QStringLiteral(" + ") + f.m.Text(19).text() + QStringLiteral(", ") + f.m.Text(18).text();
        QCOMPARE(line, joined);
        if (extras)
            QVERIFY(f.m.Text(18).text().toInt() >= 1 && f.m.Text(18).text().toInt() <= extraHighest);

        const QImage grab = f.window.centralWidget()->grab().toImage();
        for (int n = 1; n <= grid.highest; ++n) {
            const QRgb p = grab.pixel((centreOf(*crossOf(grid, qint16(n))) / 15.0).toPoint());
            const bool blue = qBlue(p) > 180 && qRed(p) < 90 && qGreen(p) < 90;
            QVERIFY2(blue == main.contains(n), qPrintable(QStringLiteral("number %1").arg(n)));
        }
    }
}

QTEST_MAIN(LotteryLayoutsTest)
#include "test_lottery_layouts.moc"
