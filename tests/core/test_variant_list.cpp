// SPDX-License-Identifier: GPL-3.0-or-later
// The variant list: the line of each lottery, the slots, the full-list question, and the
// delete and clear buttons.
#include <QTest>

#include "runtime/drawing_surface.h"
#include "support/bare_form.h"
#include "support/lotteries.h"

// Checks that the boxes Text(0) to Text(17) and the stored list state.VariantLines stay in step
// while variants are added, kept, deleted or cleared. One test fills the number strings by hand
// and calls AddVariant directly; the others run whole draws through runDraw and read the boxes
// afterwards. Each test function builds its own CoreFixture, so no line, counter or scripted
// answer carries over. An answer has to be queued in rt.answers before the call that asks the
// question, and rt.shown then holds what was asked, in order and cumulatively.
class VariantListTest : public QObject {
    Q_OBJECT
private slots:
    void lineOfEachLottery_data();
    void lineOfEachLottery();
    void drawnLinesMatchTheBalls_data();
    void drawnLinesMatchTheBalls();
    void slotsFillFromTheTop();
    void eighteenthDrawAsksAndYesKeepsTheList();
    void eighteenthDrawAndNoEmptiesEverything();
    void deleteAsksFirst();
    void clearBlanksTheBallsOnly();
};

namespace {

// Puts the numbers straight into the state, so a line can be checked without a draw. main must
// hold at least five entries. sixth is the sixth ball of 6 из 45 but the first extra of the euro
// lotteries, and extra is the only extra or the second one: 11 and 4 end a EuroMillions line as "8
// + 11, 4". A number the lottery lacks is passed as an empty string.
void setNumbers(Form1State& s, const QStringList& main, const QString& sixth, const QString& extra)
{
    s.Num1Str = main[0];
    s.Num2Str = main[1];
    s.Num3Str = main[2];
    s.Num4Str = main[3];
    s.Num5Str = main[4];
    s.Num6Str = sixth;
    s.Extra2Str = extra;
}

}  // namespace

void VariantListTest::lineOfEachLottery_data()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::addColumn<QString>("title");  // empty: the lottery's own
    QTest::addColumn<QString>("sixth");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("line");
    QTest::newRow("6 из 45") << Lottery::SixOf45 << ""
                             << "30"
                             << ""
                             << "12, 3, 45, 27, 8, 30";
    QTest::newRow("5 из 36") << Lottery::FiveOf36 << ""
                             << ""
                             << "3"
                             << "12, 3, 45, 27, 8 + 3";
    QTest::newRow("PowerBall") << Lottery::PowerBall << ""
                               << ""
                               << "26"
                               << "12, 3, 45, 27, 8 + 26";
    QTest::newRow("MegaMillions") << Lottery::MegaMillions << ""
                                  << ""
                                  << "1"
                                  << "12, 3, 45, 27, 8 + 1";
    QTest::newRow("EuroMillions") << Lottery::EuroMillions << ""
                                  << "11"
                                  << "4"
                                  << "12, 3, 45, 27, 8 + 11, 4";
    QTest::newRow("EuroJackpot") << Lottery::EuroJackpot << ""
                                 << "9"
                                 << "4"
                                 << "12, 3, 45, 27, 8 + 9, 4";
    // A title that matches no lottery gets no separators after the fifth number: 8, 9 and 4 run
    // together as "894". The row pins this down, so the line depends on the title and not on the
    // ticket shown.
    QTest::newRow("unknown title on the euro ticket") << Lottery::EuroMillions << "Моя лотерея"
                                                      << "9"
                                                      << "4"
                                                      << "12, 3, 45, 27, 894";
}

void VariantListTest::lineOfEachLottery()
{
    QFETCH(Lottery, lottery);
    QFETCH(QString, title);
    QFETCH(QString, sixth);
    QFETCH(QString, extra);
    QFETCH(QString, line);
    CoreFixture f;
    f.showLottery(lottery);
    // The title is replaced after showLottery, so the ticket stays EuroMillions and only its title
    // is unknown. Text19 is the title here, not the extra ball's box Text(19).
    if (!title.isEmpty())
        f.m.Text19.setText(title);
    setNumbers(f.m.state, {"12", "3", "45", "27", "8"}, sixth, extra);
    f.list.AddVariant();
    QCOMPARE(f.m.Text(0).text(), line);
    QCOMPARE(f.m.state.VariantLines[0], line);
    // Text(17) must be empty after a 6 из 45 line and must still hold text in every other row.
    QCOMPARE(f.m.Text(17).text().isEmpty(), lottery == Lottery::SixOf45);
}

void VariantListTest::drawnLinesMatchTheBalls_data()
{
    QTest::addColumn<Lottery>("lottery");
    // The rows come from the table of modes, so a lottery added there is tested here without
    // further work.
    for (const LotteryMode& mode : kLotteryModes)
        QTest::newRow(mode.title.toUtf8().constData()) << mode.lottery;
}

// Over real draws: a 6 из 45 line never carries " + ", a one-extra line never a second
// extra, and the line repeats what the balls show.
void VariantListTest::drawnLinesMatchTheBalls()
{
    QFETCH(Lottery, lottery);
    CoreFixture f;
    f.showLottery(lottery);
    const LotteryMode& mode = modeOf(lottery);
    // Seventeen draws are the most that raise no question; the eighteenth would need a scripted
    // answer.
    for (int draw = 0; draw < 17; ++draw) {
        f.runDraw();
        const QString line = f.m.Text(draw).text();
        QStringList balls;
        for (int n : f.mainNumbers())
            balls << QString::number(n);
        QString expected = balls.join(QStringLiteral(", "));
        if (mode.extraCount == 1)
            expected += QStringLiteral(" + ") + f.m.Text(18).text();
        // The first extra stands in Text(19) and the second in Text(18), the reverse of their
        // numbering; a lone extra uses Text(18).
        if (mode.extraCount == 2)
            expected += QStringLiteral(" + ") + f.m.Text(19).text() + QStringLiteral(", ") + f.m.Text(18).text();
        QCOMPARE(line, expected);
        QCOMPARE(line.contains(u'+'), mode.extraCount > 0);
        // Counts the separators apart from the text: five main balls and two extras give 5 - 1 + 1
        // = 5, five balls and one extra give 4, since " + " holds no comma.
        QCOMPARE(line.count(QStringLiteral(", ")), mode.mainCount - 1 + (mode.extraCount == 2 ? 1 : 0));
    }
}

void VariantListTest::slotsFillFromTheTop()
{
    CoreFixture f;
    f.runDraw();
    QVERIFY(!f.m.Text(0).text().isEmpty());
    QVERIFY(f.m.Text(1).text().isEmpty());
    QVERIFY(f.m.Text(17).text().isEmpty());  // the start-up caption gives way
    f.runDraw();
    QVERIFY(!f.m.Text(1).text().isEmpty());
    QCOMPARE(f.m.state.VariantLines[1], f.m.Text(1).text());

    f.rt.answers = {msg::Yes};
    f.list.Udalit_Click();
    QVERIFY(f.m.Text(0).text().isEmpty());
    // After a deletion the next line must go to the top slot again and the counter must restart at
    // 1, not go on from 2.
    f.runDraw();
    QVERIFY(!f.m.Text(0).text().isEmpty());
    QVERIFY(f.m.Text(1).text().isEmpty());
    QCOMPARE(f.m.box.text(), QStringLiteral("1"));
}

void VariantListTest::eighteenthDrawAsksAndYesKeepsTheList()
{
    CoreFixture f;
    for (int draw = 0; draw < 17; ++draw)
        f.runDraw();
    // Filling seventeen slots asks nothing, so the question checked below belongs to the
    // eighteenth draw alone.
    QVERIFY(f.rt.shown.isEmpty());
    f.rt.answers = {msg::Yes};
    f.runDraw();
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("18 вариантов заполнены\r\nЭто 3 билета лотереи, с 6 полями в "
                                                  "каждом. Сохранить варианты?"));
    QCOMPARE(f.rt.shown[0].style, msg::YesNoQuestion);
    QVERIFY(f.rt.shown[0].title.isEmpty());
    // MainTop holds the answer to the last question, here Yes.
    QCOMPARE(f.m.state.MainTop, qint16(msg::Yes));
    // Keeps a copy of all eighteen lines, to tell the rewritten slot from the untouched ones after
    // the next draw.
    QStringList before;
    for (int k = 0; k < kVariantSlots; ++k) {
        QVERIFY(!f.m.Text(k).text().isEmpty());
        QCOMPARE(f.m.state.VariantLines[k], f.m.Text(k).text());
        before << f.m.Text(k).text();
    }

    // The next draw rewrites the last slot and asks again; the other seventeen stay.
    f.rt.answers = {msg::Yes};
    f.runDraw();
    QCOMPARE(f.rt.shown.size(), 2);
    QCOMPARE(f.rt.shown[1].prompt, f.rt.shown[0].prompt);
    QVERIFY(f.m.Text(17).text() != before[17]);
    QCOMPARE(f.m.state.VariantLines[17], f.m.Text(17).text());
    for (int k = 0; k < 17; ++k)
        QCOMPARE(f.m.Text(k).text(), before[k]);
}

void VariantListTest::eighteenthDrawAndNoEmptiesEverything()
{
    CoreFixture f;
    f.showLottery(Lottery::EuroMillions);
    for (int draw = 0; draw < 17; ++draw)
        f.runDraw();
    f.rt.answers = {msg::No};
    f.runDraw();
    // Answering No leads to a second box, a notice with only an OK button, before the list is
    // emptied.
    QCOMPARE(f.rt.shown.size(), 2);
    QCOMPARE(f.rt.shown[1].prompt, QStringLiteral("Все варианты будут удалены"));
    QCOMPARE(f.rt.shown[1].style, msg::OkOnly);
    for (int k = 0; k < kVariantSlots; ++k) {
        QVERIFY(f.m.Text(k).text().isEmpty());
        QVERIFY(f.m.state.VariantLines[k].isEmpty());
    }
    // Balls 7 to 11 are the main row of the five-ball lotteries; with the two extra boxes they
    // make up the whole EuroMillions ticket.
    for (int k = 7; k <= 11; ++k)
        QVERIFY(f.m.shar(k).text().isEmpty());
    QVERIFY(f.m.Text(18).text().isEmpty());
    QVERIFY(f.m.Text(19).text().isEmpty());
    QCOMPARE(f.m.box.text(), QStringLiteral("0"));
    QVERIFY(f.m.Udalit.enabled());  // the draw's last tick enabled it again

    // Refilled with three lines, the stored list holds those three and empty slots after.
    for (int draw = 0; draw < 3; ++draw)
        f.runDraw();
    // Three lines fill indexes 0 to 2, so index 3 is the first that would show a leftover of the
    // old list or a position that was not reset.
    QVERIFY(!f.m.state.VariantLines[2].isEmpty());
    QVERIFY(f.m.state.VariantLines[3].isEmpty());
}

void VariantListTest::deleteAsksFirst()
{
    CoreFixture f;
    f.runDraw();
    f.runDraw();
    const QString first = f.m.Text(0).text();

    f.rt.answers = {msg::No};
    f.list.Udalit_Click();
    // No brings up two boxes, the question and then a hint to save, and leaves list, counter and
    // button as they were.
    QCOMPARE(f.rt.shown.size(), 2);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Вы действительно хотите удалить варианты?"));
    QCOMPARE(f.rt.shown[0].style, msg::YesNoQuestion);
    QCOMPARE(f.rt.shown[1].prompt, QStringLiteral("Сохраните варианты: Файл - Сохранить"));
    QCOMPARE(f.rt.shown[1].style, msg::OkOnly);
    QCOMPARE(f.m.Text(0).text(), first);
    QCOMPARE(f.m.state.VariantLines[0], first);
    QCOMPARE(f.m.box.text(), QStringLiteral("2"));
    QVERIFY(f.m.Udalit.enabled());

    f.m.drawing.Line(0, 0, 150, 150, 0xFF0000);  // stands for the crosses of the draw
    f.rt.answers = {msg::Yes};
    f.list.Udalit_Click();
    // The count includes the two boxes from the refusal above, so 3 means that Yes adds the
    // question alone and no notice.
    QCOMPARE(f.rt.shown.size(), 3);
    QVERIFY(f.m.Text(0).text().isEmpty());
    QVERIFY(f.m.state.VariantLines[0].isEmpty());
    QCOMPARE(f.m.box.text(), QStringLiteral("0"));
    QVERIFY(!f.m.Udalit.enabled());
    QVERIFY(!f.m.shar1.text().isEmpty());                  // the six-ball row stays
    QCOMPARE(f.m.drawing.surface().segments().size(), 1);  // and so do the crosses
}

void VariantListTest::clearBlanksTheBallsOnly()
{
    CoreFixture f;
    f.showLottery(Lottery::EuroJackpot);
    f.runDraw();
    f.runDraw();
    f.m.drawing.Line(0, 0, 150, 150, 0xFF0000);  // stands for the crosses of the draw
    const QString first = f.m.Text(0).text();
    f.list.Clear_Click();
    QVERIFY(f.m.drawing.surface().segments().isEmpty());
    // Covers both rows, 1 to 6 and 7 to 11, whichever lottery is showing.
    for (int k = 1; k <= 11; ++k)
        QVERIFY(f.m.shar(k).text().isEmpty());
    QVERIFY(f.m.Text(18).text().isEmpty());
    QVERIFY(f.m.Text(19).text().isEmpty());
    // The list, its stored copy, the counter and the delete button must all outlast the clearing,
    // the opposite of what Udalit_Click does after Yes.
    QCOMPARE(f.m.Text(0).text(), first);
    QVERIFY(!f.m.Text(1).text().isEmpty());
    QCOMPARE(f.m.state.VariantLines[0], first);
    QCOMPARE(f.m.box.text(), QStringLiteral("2"));
    QVERIFY(f.m.Udalit.enabled());
    // Clearing asks nothing, which is why no answer was queued.
    QVERIFY(f.rt.shown.isEmpty());
}

QTEST_MAIN(VariantListTest)
#include "test_variant_list.moc"
