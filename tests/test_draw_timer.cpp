// A draw on the real 100 ms timer ends by itself after about two seconds.
#include <QElapsedTimer>
#include <QTest>

#include "support/form_fixture.h"

class DrawTimerTest : public QObject {
    Q_OBJECT
private slots:
    void drawEndsOnItsOwn();
};

void DrawTimerTest::drawEndsOnItsOwn()
{
    FormFixture f;
    QElapsedTimer clock;
    clock.start();
    f.form.Knopka_Click();
    QVERIFY(!f.form.Knopka.enabled());
    QTRY_VERIFY_WITH_TIMEOUT(f.form.Knopka.enabled(), 6000);
    const qint64 elapsed = clock.elapsed();
    QVERIFY(!f.form.Timer1.enabled());
    QCOMPARE(f.form.state.TickCount, qint16(21));
    QVERIFY(!f.form.Text(0).text().isEmpty());
    qInfo("draw took %lld ms", elapsed);
    QVERIFY(elapsed >= 1900);
}

QTEST_MAIN(DrawTimerTest)
#include "test_draw_timer.moc"
