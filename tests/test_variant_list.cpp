// The variant list: the line of each lottery, the slots, the full-list question, and the
// delete and clear buttons.
#include <QTest>

#include "runtime/drawing_surface.h"
#include "support/form_fixture.h"

// Checks the list in Text(0) to Text(17) against its stored copy in VariantLines, first with
// numbers planted in the state, then with lines from real draws. A draw writes its line into the
// first free slot; the eighteenth line asks whether to keep the list, and the delete button asks
// before it empties anything. Answers have to be queued in the runtime before the call that asks,
// and the recorded boxes add up over a test, so their counts are running totals. Registering
// Lottery lets the data tables carry it.
Q_DECLARE_METATYPE(Lottery)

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
    void widestLinesFitTheirBoxes();
};

namespace {

// Plants the numbers as a finished draw would leave them, so that a line can be compared exactly.
// The sixth is the last ball in 6 из 45 and the first extra in the euro lotteries; it is empty
// where there is one extra.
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
    QTest::newRow("6 из 45") << Lottery::SixOf45 << "" << "30" << "" << "12, 3, 45, 27, 8, 30";
    QTest::newRow("5 из 36") << Lottery::FiveOf36 << "" << "" << "3" << "12, 3, 45, 27, 8 + 3";
    QTest::newRow("PowerBall") << Lottery::PowerBall << "" << "" << "26" << "12, 3, 45, 27, 8 + 26";
    QTest::newRow("MegaMillions") << Lottery::MegaMillions << "" << "" << "1" << "12, 3, 45, 27, 8 + 1";
    QTest::newRow("EuroMillions") << Lottery::EuroMillions << "" << "11" << "4" << "12, 3, 45, 27, 8 + 11, 4";
    QTest::newRow("EuroJackpot") << Lottery::EuroJackpot << "" << "9" << "4" << "12, 3, 45, 27, 8 + 9, 4";
    // The separators depend on the title. With one that names no lottery, the last three numbers
    // are joined bare: «8», «9» and «4» end the line as «894».
    QTest::newRow("unknown title on the euro ticket")
        << Lottery::EuroMillions << "Моя лотерея" << "9" << "4" << "12, 3, 45, 27, 894";
}

void VariantListTest::lineOfEachLottery()
{
    QFETCH(Lottery, lottery);
    QFETCH(QString, title);
    QFETCH(QString, sixth);
    QFETCH(QString, extra);
    QFETCH(QString, line);
    FormFixture f;
    f.showLottery(lottery);
    // Set after the lottery is shown, so that the ticket picture stays while the title stops
    // matching it.
    if (!title.isEmpty())
        f.form.Text19.setText(title);
    setNumbers(f.form.state, {"12", "3", "45", "27", "8"}, sixth, extra);
    f.form.AddVariant();
    QCOMPARE(f.form.Text(0).text(), line);
    QCOMPARE(f.form.state.VariantLines[0], line);
    // The start-up caption in the last slot goes with a line of 6 из 45 only; in the other
    // lotteries the slot still holds text.
    QCOMPARE(f.form.Text(17).text().isEmpty(), lottery == Lottery::SixOf45);
}

void VariantListTest::drawnLinesMatchTheBalls_data()
{
    QTest::addColumn<Lottery>("lottery");
    // The rows come from the mode table, so a lottery added there is tested here without further
    // work.
    for (const LotteryMode& mode : kLotteryModes)
        QTest::newRow(mode.title.toUtf8().constData()) << mode.lottery;
}

// Over real draws: a 6 из 45 line never carries " + ", a one-extra line never a second
// extra, and the line repeats what the balls show.
void VariantListTest::drawnLinesMatchTheBalls()
{
    QFETCH(Lottery, lottery);
    FormFixture f;
    f.showLottery(lottery);
    const LotteryMode& mode = modeOf(lottery);
    // Seventeen draws stop one short of the full list, so no question comes up and draw k is found
    // in slot k.
    for (int draw = 0; draw < 17; ++draw) {
        f.runDraw();
        const QString line = f.form.Text(draw).text();
        QStringList balls;
        for (int n : f.mainNumbers())
            balls << QString::number(n);
        QString expected = balls.join(QStringLiteral(", "));
        if (mode.extraCount == 1)
            expected += QStringLiteral(" + ") + f.form.Text(18).text();
        // Text(19) is written before Text(18), although its index is higher.
        if (mode.extraCount == 2)
            expected += QStringLiteral(" + ") + f.form.Text(19).text() + QStringLiteral(", ") + f.form.Text(18).text();
        QCOMPARE(line, expected);
        QCOMPARE(line.contains(u'+'), mode.extraCount > 0);
        // Five main numbers have four commas between them and a second extra adds one: «12, 3, 45,
        // 27, 8 + 11, 4» has five.
        QCOMPARE(line.count(QStringLiteral(", ")), mode.mainCount - 1 + (mode.extraCount == 2 ? 1 : 0));
    }
}

void VariantListTest::slotsFillFromTheTop()
{
    FormFixture f;
    f.runDraw();
    QVERIFY(!f.form.Text(0).text().isEmpty());
    QVERIFY(f.form.Text(1).text().isEmpty());
    QVERIFY(f.form.Text(17).text().isEmpty());  // the start-up caption gives way
    f.runDraw();
    QVERIFY(!f.form.Text(1).text().isEmpty());
    QCOMPARE(f.form.state.VariantLines[1], f.form.Text(1).text());

    f.rt.answers = {msg::Yes};
    f.form.Udalit_Click();
    QVERIFY(f.form.Text(0).text().isEmpty());
    f.runDraw();
    QVERIFY(!f.form.Text(0).text().isEmpty());
    QVERIFY(f.form.Text(1).text().isEmpty());
    // Deleting set the counter back to 0, so the one draw since then makes it 1.
    QCOMPARE(f.form.box.text(), QStringLiteral("1"));
}

void VariantListTest::eighteenthDrawAsksAndYesKeepsTheList()
{
    FormFixture f;
    // These fill slots 0 to 16, and none of them may ask.
    for (int draw = 0; draw < 17; ++draw)
        f.runDraw();
    QVERIFY(f.rt.shown.isEmpty());
    f.rt.answers = {msg::Yes};
    f.runDraw();
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("18 вариантов заполнены\r\nЭто 3 билета лотереи, с 6 полями в "
                                                  "каждом. Сохранить варианты?"));
    QCOMPARE(f.rt.shown[0].style, msg::YesNoQuestion);
    QVERIFY(f.rt.shown[0].title.isEmpty());
    QCOMPARE(f.form.state.MainTop, qint16(msg::Yes));
    QStringList before;
    for (int k = 0; k < 18; ++k) {
        QVERIFY(!f.form.Text(k).text().isEmpty());
        QCOMPARE(f.form.state.VariantLines[k], f.form.Text(k).text());
        before << f.form.Text(k).text();
    }

    // The next draw rewrites the last slot and asks again; the other seventeen stay.
    f.rt.answers = {msg::Yes};
    f.runDraw();
    QCOMPARE(f.rt.shown.size(), 2);
    QCOMPARE(f.rt.shown[1].prompt, f.rt.shown[0].prompt);
    // Equal lines could come only by chance: there are 45·44·43·42·41·40 = 5864443200 ordered rows
    // of six.
    QVERIFY(f.form.Text(17).text() != before[17]);
    QCOMPARE(f.form.state.VariantLines[17], f.form.Text(17).text());
    for (int k = 0; k < 17; ++k)
        QCOMPARE(f.form.Text(k).text(), before[k]);
}

void VariantListTest::eighteenthDrawAndNoEmptiesEverything()
{
    FormFixture f;
    f.showLottery(Lottery::EuroMillions);
    for (int draw = 0; draw < 17; ++draw)
        f.runDraw();
    f.rt.answers = {msg::No};
    f.runDraw();
    // The refusal brings a second box, a notice with just an OK button, before the list is
    // emptied.
    QCOMPARE(f.rt.shown.size(), 2);
    QCOMPARE(f.rt.shown[1].prompt, QStringLiteral("Все варианты будут удалены"));
    QCOMPARE(f.rt.shown[1].style, msg::OkOnly);
    for (int k = 0; k < 18; ++k) {
        QVERIFY(f.form.Text(k).text().isEmpty());
        QVERIFY(f.form.state.VariantLines[k].isEmpty());
    }
    // Refusing blanks the balls and extras as well, unlike the delete button in 6 из 45, which
    // leaves the row standing.
    for (int k = 7; k <= 11; ++k)
        QVERIFY(f.form.shar(k).text().isEmpty());
    QVERIFY(f.form.Text(18).text().isEmpty());
    QVERIFY(f.form.Text(19).text().isEmpty());
    QCOMPARE(f.form.box.text(), QStringLiteral("0"));
    QVERIFY(f.form.Udalit.enabled());  // the draw's last tick enabled it again

    // Refilled with three lines, the stored list holds those three and empty slots after.
    for (int draw = 0; draw < 3; ++draw)
        f.runDraw();
    QVERIFY(!f.form.state.VariantLines[2].isEmpty());
    QVERIFY(f.form.state.VariantLines[3].isEmpty());
}

void VariantListTest::deleteAsksFirst()
{
    FormFixture f;
    f.runDraw();
    f.runDraw();
    const QString first = f.form.Text(0).text();

    f.rt.answers = {msg::No};
    f.form.Udalit_Click();
    // Refusing the deletion is followed by a hint on how to save, and the list, the stored lines
    // and the counter stay as they were.
    QCOMPARE(f.rt.shown.size(), 2);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Вы действительно хотите удалить варианты?"));
    QCOMPARE(f.rt.shown[0].style, msg::YesNoQuestion);
    QCOMPARE(f.rt.shown[1].prompt, QStringLiteral("Сохраните варианты: Файл - Сохранить"));
    QCOMPARE(f.rt.shown[1].style, msg::OkOnly);
    QCOMPARE(f.form.Text(0).text(), first);
    QCOMPARE(f.form.state.VariantLines[0], first);
    QCOMPARE(f.form.box.text(), QStringLiteral("2"));
    QVERIFY(f.form.Udalit.enabled());

    f.rt.answers = {msg::Yes};
    f.form.Udalit_Click();
    // Agreeing adds one box, the question itself, to the two from before.
    QCOMPARE(f.rt.shown.size(), 3);
    QVERIFY(f.form.Text(0).text().isEmpty());
    QVERIFY(f.form.state.VariantLines[0].isEmpty());
    QCOMPARE(f.form.box.text(), QStringLiteral("0"));
    // Nothing is left to delete, so the button goes off until a draw enables it again.
    QVERIFY(!f.form.Udalit.enabled());
    QVERIFY(!f.form.shar1.text().isEmpty());  // the six-ball row stays
    QCOMPARE(f.form.drawing().segments().size(), 12);  // and so do the crosses
}

void VariantListTest::clearBlanksTheBallsOnly()
{
    FormFixture f;
    f.showLottery(Lottery::EuroJackpot);
    f.runDraw();
    f.runDraw();
    // Two lines for each of the five main numbers; the two extras get no cross.
    QCOMPARE(f.form.drawing().segments().size(), 10);
    const QString first = f.form.Text(0).text();
    f.form.Clear_Click();
    QVERIFY(f.form.drawing().segments().isEmpty());
    // Both ball rows are looked at, the hidden one of 6 из 45 included.
    for (int k = 1; k <= 11; ++k)
        QVERIFY(f.form.shar(k).text().isEmpty());
    QVERIFY(f.form.Text(18).text().isEmpty());
    QVERIFY(f.form.Text(19).text().isEmpty());
    // Clearing touches neither the lines, shown or stored, nor the counter, and therefore asks
    // nothing.
    QCOMPARE(f.form.Text(0).text(), first);
    QVERIFY(!f.form.Text(1).text().isEmpty());
    QCOMPARE(f.form.state.VariantLines[0], first);
    QCOMPARE(f.form.box.text(), QStringLiteral("2"));
    QVERIFY(f.form.Udalit.enabled());
    QVERIFY(f.rt.shown.isEmpty());
}

// The longest lines the narrow column takes must show whole, and so must the counter's
// highest value.
void VariantListTest::widestLinesFitTheirBoxes()
{
    FormFixture f;
    // Measures with the font the widget really uses. With the 6 pixels of margin, a text 114
    // pixels wide needs a box at least 120 wide.
    const auto fits = [](const Control& box, const QString& text) {
        const QWidget* w = box.widget();
        const int horizontalMargins = 2 * 2 + 2;  // the text box's own margins, and a pixel spare
        return w->fontMetrics().horizontalAdvance(text) + horizontalMargins <= w->width();
    };
    for (int k = 0; k < 18; ++k) {
        // Six two-digit numbers make the longest line of 6 из 45.
        QVERIFY(fits(f.form.Text(k), QStringLiteral("45, 44, 43, 42, 41, 40")));
        QVERIFY(fits(f.form.Text(k), QStringLiteral("36, 35, 34, 33, 32 + 4")));
    }
    QVERIFY(fits(f.form.box, QStringLiteral("99")));
}

QTEST_MAIN(VariantListTest)
#include "test_variant_list.moc"
