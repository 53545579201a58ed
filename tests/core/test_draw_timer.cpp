// SPDX-License-Identifier: GPL-3.0-or-later
// A draw on the real 100 ms timer ends by itself after about two seconds.
#include <QElapsedTimer>
#include <QTest>

#include "support/bare_form.h"
#include "support/lotteries.h"

class DrawTimerTest : public QObject {
    Q_OBJECT
private slots:
    void drawEndsOnItsOwn();
};

void DrawTimerTest::drawEndsOnItsOwn()
{
    CoreFixture f;
    QElapsedTimer clock;
    clock.start();
    f.draw.Knopka_Click();
    QVERIFY(!f.m.Knopka.enabled());
    QTRY_VERIFY_WITH_TIMEOUT(f.m.Knopka.enabled(), 6000);
    const qint64 elapsed = clock.elapsed();
    QVERIFY(!f.m.Timer1.enabled());
    QCOMPARE(f.m.state.TickCount, qint16(21));
    QVERIFY(!f.m.Text(0).text().isEmpty());
    qInfo("draw took %lld ms", elapsed);
    QVERIFY(elapsed >= 1900);
}

QTEST_MAIN(DrawTimerTest)
#include "test_draw_timer.moc"
