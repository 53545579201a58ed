// SPDX-License-Identifier: GPL-3.0-or-later
// One number of a draw: every value of the bound's range equally likely, the bound itself
// never, whatever the random source returns.
#include <algorithm>
#include <cmath>
#include <vector>

#include <QTest>

#include "core/draw_number.h"
#include "support/scripted_runtime.h"

class DrawNumberTest : public QObject {
    Q_OBJECT
private slots:
    void uniformValuesStayBelowOne_data();
    void uniformValuesStayBelowOne();
    void drawNumberCoversOneToBoundMinusOne_data();
    void drawNumberCoversOneToBoundMinusOne();
};

void DrawNumberTest::uniformValuesStayBelowOne_data()
{
    QTest::addColumn<float>("raw");
    QTest::addColumn<qint16>("bound");
    const float justBelow = std::nextafter(1.0f, 0.0f);
    for (qint16 bound : {qint16(46), qint16(37), qint16(51), qint16(70), qint16(71), qint16(5), qint16(11)}) {
        QTest::addRow("1.0 with bound %d", bound) << 1.0f << bound;
        QTest::addRow("next to 1 with bound %d", bound) << justBelow << bound;
        QTest::addRow("above 1 with bound %d", bound) << 1.5f << bound;
    }
}

// A source that rounds up to 1 must never let the bound itself come out of a draw.
void DrawNumberTest::uniformValuesStayBelowOne()
{
    QFETCH(float, raw);
    QFETCH(qint16, bound);
    ScriptedRuntime rt;
    rt.forcedUniforms = {raw};
    const float r = rt.Rnd();
    QVERIFY(r < 1.0f);
    QVERIFY(r >= 0.0f);
    QCOMPARE(drawNumber(r, bound), qint16(bound - 1));
}

void DrawNumberTest::drawNumberCoversOneToBoundMinusOne_data()
{
    QTest::addColumn<qint16>("bound");
    for (qint16 bound : {qint16(5), qint16(11), qint16(13), qint16(26), qint16(27), qint16(37), qint16(46), qint16(51),
                         qint16(70), qint16(71)})
        QTest::addRow("bound %d", bound) << bound;
}

// Over every value the generator can return (k / 2^24), each number 1..T-1 comes out
// equally often, give or take one, and nothing else comes out.
void DrawNumberTest::drawNumberCoversOneToBoundMinusOne()
{
    QFETCH(qint16, bound);
    std::vector<int> counts(bound + 1, 0);
    for (int k = 0; k < (1 << 24); ++k) {
        const qint16 v = drawNumber(float(k) * 0x1.0p-24f, bound);
        QVERIFY(v >= 1 && v < bound);
        ++counts[v];
    }
    const auto [low, high] = std::minmax_element(counts.begin() + 1, counts.begin() + bound);
    QVERIFY2(*high - *low <= 1, qPrintable(QStringLiteral("%1 to %2").arg(*low).arg(*high)));
}

QTEST_GUILESS_MAIN(DrawNumberTest)
#include "test_draw_number.moc"
