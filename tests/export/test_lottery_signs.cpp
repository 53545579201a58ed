// SPDX-License-Identifier: GPL-3.0-or-later
// How each reader tells the lottery from the window's signs (the visible ticket pictures,
// the sixth ball picture Image11, the title in Text19), each by its own order of tests,
// also on windows that no finished layout leaves: the draw ticks' bounds, the one-extra
// test of Timer2, the separators of AddVariant's line and the export's title.
#include <QTest>

#include "core/lottery_signs.h"
#include "export/title_rule.h"
#include "support/bare_form.h"

class LotterySignsTest : public QObject {
    Q_OBJECT
private slots:
    void eachReaderKeepsItsOwnOrder_data();
    void eachReaderKeepsItsOwnOrder();
};

namespace {

// The bounds a tick leaves when it tells no lottery.
constexpr qint16 kMainBefore = 40, kExtraBefore = 9;

}  // namespace

void LotterySignsTest::eachReaderKeepsItsOwnOrder_data()
{
    QTest::addColumn<QList<int>>("tickets");  // k of the visible pictures Image1..Image5
    QTest::addColumn<bool>("sixthBall");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("timer1Main");
    QTest::addColumn<QList<int>>("timer2Bounds");  // MainTop and ExtraTop
    QTest::addColumn<bool>("oneExtra");            // Timer2 leaves Num6Str empty
    QTest::addColumn<QString>("line");             // from the numbers 1..5, 6 and the extra 7
    QTest::addColumn<QString>("exportTitle");

    const QList<int> untold{kMainBefore, kExtraBefore};
    QTest::newRow("6 из 45") << QList<int>{2} << true << "Спортлото 6 из 45" << 46 << untold << false
                             << "1, 2, 3, 4, 5, 67"
                             << "Sportloto 6 x 45";
    QTest::newRow("euro ticket, a title of the user's")
        << QList<int>{3} << false << "Моя лотерея" << 40 << QList<int>{51, 13} << false << "1, 2, 3, 4, 567"
        << "previous";
    QTest::newRow("5 из 36 ticket, EuroJackpot title")
        << QList<int>{1} << false << "EuroJackpot" << 40 << QList<int>{37, 5} << true << "1, 2, 3, 4, 5 + 6, 7"
        << "Sportloto 5 x 36";
    QTest::newRow("sixth ball over the PowerBall ticket")
        << QList<int>{5} << true << "PowerBall" << 40 << QList<int>{70, 27} << true << "1, 2, 3, 4, 5, 67"
        << "Sportloto 6 x 45";
    QTest::newRow("MegaMillions and PowerBall tickets")
        << QList<int>{4, 5} << false << "MegaMillions" << 40 << QList<int>{71, 26} << true << "1, 2, 3, 4, 5 + 67"
        << "PowerBall";
    QTest::newRow("6 из 45 and euro tickets, EuroJackpot title")
        << QList<int>{2, 3} << false << "EuroJackpot" << 46 << QList<int>{51, 11} << false << "1, 2, 3, 4, 5 + 6, 7"
        << "EuroJackpot";
    QTest::newRow("MegaMillions ticket, EuroMillions title")
        << QList<int>{4} << false << "EuroMillions" << 40 << QList<int>{71, 26} << true << "1, 2, 3, 4, 5 + 6, 7"
        << "EuroMillions";
    QTest::newRow("no sign at all") << QList<int>{} << false << "" << 40 << untold << false << "1, 2, 3, 4, 567"
                                    << "previous";
}

void LotterySignsTest::eachReaderKeepsItsOwnOrder()
{
    QFETCH(QList<int>, tickets);
    QFETCH(bool, sixthBall);
    QFETCH(QString, title);
    QFETCH(int, timer1Main);
    QFETCH(QList<int>, timer2Bounds);
    QFETCH(bool, oneExtra);
    QFETCH(QString, line);
    QFETCH(QString, exportTitle);
    CoreFixture f;
    for (int k = 1; k <= 5; ++k)
        f.m.Image(k).setVisible(tickets.contains(k));
    f.m.Image11.setVisible(sixthBall);
    f.m.Text19.setText(title);
    Form1State& s = f.m.state;

    s.MainTop = kMainBefore;
    f.draw.Timer1_Timer();
    QCOMPARE(s.MainTop, qint16(timer1Main));

    s.MainTop = kMainBefore;
    s.ExtraTop = kExtraBefore;
    f.draw.Timer2_Timer();
    QCOMPARE(QList<int>({s.MainTop, s.ExtraTop}), timer2Bounds);
    QCOMPARE(s.Num6Str.isEmpty(), oneExtra);

    s.Num1Str = QStringLiteral("1");
    s.Num2Str = QStringLiteral("2");
    s.Num3Str = QStringLiteral("3");
    s.Num4Str = QStringLiteral("4");
    s.Num5Str = QStringLiteral("5");
    s.Num6Str = QStringLiteral("6");
    s.Extra2Str = QStringLiteral("7");
    f.list.AddVariant();
    QCOMPARE(s.VariantLines[0], line);

    s.LotteryTitle = QStringLiteral("previous");
    setLotteryTitle(LotterySigns::of(f.m), s.LotteryTitle, Producer::PasOrSave);
    QCOMPARE(s.LotteryTitle, exportTitle);
}

QTEST_MAIN(LotterySignsTest)
#include "test_lottery_signs.moc"
