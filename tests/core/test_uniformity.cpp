// SPDX-License-Identifier: GPL-3.0-or-later
// Every number is equally likely in every ball position: a chi-square test over 100,000
// combinations of each lottery, from a fixed seed so that it cannot flake.
#include <cmath>
#include <vector>

#include <QTest>

#include "support/bare_form.h"
#include "support/lotteries.h"

class UniformityTest : public QObject {
    Q_OBJECT
private slots:
    void everyPositionIsUniform_data();
    void everyPositionIsUniform();
};

namespace {

// The chi-square value that a fair count exceeds with probability 0.001
// (Wilson-Hilferty approximation, good to a fraction of a percent for these sizes).
double chiSquareLimit(int degreesOfFreedom)
{
    const double k = degreesOfFreedom;
    const double z = 3.090;
    const double t = 1.0 - 2.0 / (9.0 * k) + z * std::sqrt(2.0 / (9.0 * k));
    return k * t * t * t;
}

double chiSquare(const std::vector<int>& counts, int highest, int total)
{
    const double expected = double(total) / highest;
    double sum = 0;
    for (int n = 1; n <= highest; ++n)
        sum += (counts[n] - expected) * (counts[n] - expected) / expected;
    return sum;
}

}  // namespace

void UniformityTest::everyPositionIsUniform_data() { addLotteryRows(); }

void UniformityTest::everyPositionIsUniform()
{
    QFETCH(Lottery, lottery);
    QFETCH(int, mainHighest);
    QFETCH(int, extraHighest);
    constexpr int kCombinations = 100000;
    CoreFixture f;
    f.rt.generator.seed(7 + int(lottery));
    f.showLottery(lottery);
    const bool six = lottery == Lottery::SixOf45;
    f.driver.pressStart();

    // Positions: the main balls, then the extra boxes Text(19) and Text(18).
    QList<TextBox*> positions;
    for (int k = six ? 1 : 7; k <= (six ? 6 : 11); ++k)
        positions.append(&f.m.shar(k));
    if (!six)
        positions << &f.m.Text(19) << &f.m.Text(18);
    std::vector<std::vector<int>> counts(positions.size(), std::vector<int>(mainHighest + 1, 0));

    for (int i = 0; i < kCombinations; ++i) {
        f.m.state.TickCount = 1;  // keeps the draw running
        f.driver.tick();
        for (qsizetype p = 0; p < positions.size(); ++p)
            ++counts[p][positions[p]->text().toInt()];
    }

    for (qsizetype p = 0; p < positions.size(); ++p) {
        const bool extra = p >= (six ? 6 : 5);
        const int highest = extra ? extraHighest : mainHighest;
        const double value = chiSquare(counts[p], highest, kCombinations);
        QVERIFY2(value < chiSquareLimit(highest - 1), qPrintable(QStringLiteral("position %1: chi-square %2, limit %3")
                                                                     .arg(p + 1)
                                                                     .arg(value)
                                                                     .arg(chiSquareLimit(highest - 1))));
    }
}

QTEST_MAIN(UniformityTest)
#include "test_uniformity.moc"
