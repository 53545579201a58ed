// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime's conversions, random numbers, clock texts and file locks.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "runtime/clock_text.h"
#include "runtime/conversions.h"
#include "runtime/file_lock.h"
#include "runtime/random_generator.h"
#include "runtime/timer.h"

// QTest runs the private slots as tests, and a slot ending in _data fills the rows for the slot of
// the same name. The tests share no members, so each one builds what it needs and none depends on
// another having run.
class RuntimeTest : public QObject {
    Q_OBJECT
private slots:
    void valReadsTheLeadingNumber_data();
    void valReadsTheLeadingNumber();
    void valSurvivesOverflow();
    void strHasNoLeadingSpace();
    void generatorIsRepeatableAndBelowOne();
    void clockTextsFollowTheLocale();
    void qtNeverStartsATickWhileTheLastOneRuns();
    void waitedLockIsOneHoldersAtATime();
};

void RuntimeTest::valReadsTheLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "42" << 42.0;
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("leading blank") << " 7" << 7.0;
    QTest::newRow("leading tab") << "\t8" << 8.0;
    QTest::newRow("decimal point") << "5.5" << 5.5;
    QTest::newRow("point first") << ".25x" << 0.25;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("plus sign") << "+9" << 9.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("exponent") << "2e3" << 2000.0;
    // An exponent counts only once it has a digit. Without one the text ends at the number before
    // the letter, so both "2e" and "2e+x" give 2.
    QTest::newRow("letter e without digits") << "2e" << 2.0;
    QTest::newRow("exponent sign without digits") << "2e+x" << 2.0;
    QTest::newRow("decimal comma is not a point") << "5,5" << 5.0;
    QTest::newRow("tiny underflows to zero") << "1e-400" << 0.0;
    // The value is 1e-327, less than half the smallest subnormal (about 4.9e-324), so it rounds to
    // zero although the digits before the exponent make 1000.
    QTest::newRow("many small digits underflow") << "1000e-330" << 0.0;
    // Twenty nines do not fit a 64-bit integer, so the exponent must not wrap round into a small
    // or positive one.
    QTest::newRow("huge negative exponent") << "5e-99999999999999999999" << 0.0;
    QTest::newRow("smallest subnormal") << "5e-324" << std::numeric_limits<double>::denorm_min();
    // The exponent 311 alone is past the range of a double, but 0.001e311 is 1e308, which fits.
    // The range has to be judged on digits and exponent together.
    QTest::newRow("just below the largest") << "0.001e311" << 1e308;
    QTest::newRow("cyrillic") << "Вариант" << 0.0;
}

void RuntimeTest::valReadsTheLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows doubles a small relative difference. Against an expected 0.0 that leaves no
    // room, so the underflow rows pass only on an exact zero.
    QCOMPARE(Val(text), value);
}

void RuntimeTest::valSurvivesOverflow()
{
    // A number too large is held at the largest finite double with its sign kept; infinity would
    // fail these comparisons.
    QCOMPARE(Val("1e400"), std::numeric_limits<double>::max());
    QCOMPARE(Val("-1e400"), -std::numeric_limits<double>::max());
    // Four hundred digits overflow with no exponent at all.
    QCOMPARE(Val(QString(400, u'9')), std::numeric_limits<double>::max());
    // This is 1e309, ten times the row "just below the largest" and just past the range.
    QCOMPARE(Val("0.01e311"), std::numeric_limits<double>::max());
    QCOMPARE(Val("-.5e99999999999999999999"), -std::numeric_limits<double>::max());
}

void RuntimeTest::strHasNoLeadingSpace()
{
    QCOMPARE(Str(7), QStringLiteral("7"));
    QCOMPARE(Str(45), QStringLiteral("45"));
    QCOMPARE(Str(-12), QStringLiteral("-12"));
}

void RuntimeTest::generatorIsRepeatableAndBelowOne()
{
    RandomGenerator a(99);
    RandomGenerator b(99);
    float highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const float x = a.uniform();
        QCOMPARE(x, b.uniform());
        // The upper bound is strict because a draw scaled as int(45 * x) + 1 would give 46 if x
        // could be 1.
        QVERIFY(x >= 0.0f && x < 1.0f);
        highest = std::max(highest, x);
    }
    // Among 200000 even values, missing the top thousandth altogether is practically impossible,
    // and the fixed seed makes the outcome the same on each run.
    QVERIFY(highest > 0.999f);
    RandomGenerator c(100);
    QVERIFY(c.uniform() != RandomGenerator(99).uniform());
}

void RuntimeTest::clockTextsFollowTheLocale()
{
    // The locale is passed in, so the expected texts do not depend on the machine's settings.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QCOMPARE(shortDateText(QDate(2024, 12, 21), russian), QStringLiteral("21.12.2024"));
    QCOMPARE(timeWithSecondsText(QTime(9, 5, 7), russian), QStringLiteral("09:05:07"));
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    // 21:05:07 reads 9:05:07 on a twelve-hour clock. Only those seven characters are compared,
    // since the marker after them comes from Qt's locale data.
    QCOMPARE(timeWithSecondsText(QTime(21, 5, 7), american).left(7), QStringLiteral("9:05:07"));
}

// Records the Qt behaviour the draw relies on: a tick that runs a nested event loop, as a
// modal box does, is not entered again by the next interval; the timer ticks on once it
// returns.
void RuntimeTest::qtNeverStartsATickWhileTheLastOneRuns()
{
    QObject owner;
    int running = 0;
    int mostAtOnce = 0;
    int ticks = 0;
    QTimer* timer = Timer::create(&owner, QStringLiteral("Timer1"), 10, [&] {
        ++ticks;
        // The count goes up on entry and down on exit, so a tick entered inside another would
        // raise mostAtOnce to 2.
        mostAtOnce = std::max(mostAtOnce, ++running);
        if (ticks == 1) {
            // The first tick stays in its own event loop for 120 ms, about twelve intervals of 10
            // ms, which gives the timer ample chance to enter again.
            QEventLoop loop;
            QTimer::singleShot(120, &loop, &QEventLoop::quit);
            loop.exec();
        }
        --running;
    });
    Timer handle(timer);
    QCOMPARE(timer->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(handle.interval(), 10);
    handle.setEnabled(true);
    // The first tick is the blocked one; two more show that the timer goes on afterwards.
    QTRY_VERIFY(ticks >= 3);
    handle.setEnabled(false);
    QCOMPARE(mostAtOnce, 1);
    QVERIFY(!handle.enabled());
}

// A lock waited for is held by one holder at a time, is taken as soon as its holder lets go,
// and leaves its file for the next holder, so that a holder never locks a file that another
// could no longer open.
void RuntimeTest::waitedLockIsOneHoldersAtATime()
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("record.lock"));
    std::unique_ptr<FileLock> first = FileLock::waitForLock(path, 0);
    QVERIFY(first);
    // A wait of 0 gives up at once, and the lock shuts out a second holder even within the same
    // process.
    QVERIFY(!FileLock::waitForLock(path, 0));

    // The thread works on first by reference, so this function leaves first alone until the join.
    std::thread release([&first] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        first.reset();
    });
    const std::unique_ptr<FileLock> second = FileLock::waitForLock(path, 60000);
    // The join comes before the next check because a failing QVERIFY returns from the function,
    // and destroying a thread not yet joined ends the program.
    release.join();
    QVERIFY(second);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!FileLock::waitForLock(path, 0));
    // The folder "none" does not exist, so the lock file cannot be made and the result is null,
    // whatever the wait allowed.
    QVERIFY(!FileLock::waitForLock(QDir(folder.path()).filePath(QStringLiteral("none/record.lock")), 60000));
}

QTEST_GUILESS_MAIN(RuntimeTest)
#include "test_runtime.moc"
