// SPDX-License-Identifier: GPL-3.0-or-later
// The focus stays on the visible start button; the About box tells and changes nothing.
#include <QApplication>
#include <QTest>

#include "build_info.h"
#include "runtime/drawing_surface.h"
#include "support/form_fixture.h"
#include "support/lotteries.h"

// Sends key presses and mouse clicks to the main window and checks which widget holds the focus
// afterwards. The fixture Shown brings the window up as at program start and waits until it is
// active, and the tests go on from there. Where a test has to look inside a draw, it calls the
// timer handler itself until the timer is off, so the draw ends without waiting for real time. The
// last test compares a snapshot of the window and the drawing state from before and after the
// About box.
class FocusAboutTest : public QObject {
    Q_OBJECT
private slots:
    void startUpFocusIsOnTheStartButton();
    void enterStartsADraw_data();
    void enterStartsADraw();
    void clicksOnBallsAndVariantsGiveTheFocusBack_data();
    void clicksOnBallsAndVariantsGiveTheFocusBack();
    void tabNeverStopsOnAVariantBox();
    void focusRequestDuringADrawIsIgnored();
    void keysComeBackAfterAnExportOrTheNotepad_data();
    void keysComeBackAfterAnExportOrTheNotepad();
    void aboutTellsAndChangesNothing();
};

namespace {

// The window has to be active before a test judges the focus. A failed QVERIFY here records the
// failure and leaves the constructor only, so the test function that made the object still runs
// on.
struct Shown : FormFixture {
    Shown()
    {
        window.showAtStartUp();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

// For a window, focusWidget() names the child that has the focus or would get it on activation, so
// the answer holds even while the notepad is the active window.
QWidget* focused(Form1& form) { return form.focusWidget(); }

}  // namespace

void FocusAboutTest::startUpFocusIsOnTheStartButton()
{
    Shown f;
    QCOMPARE(focused(f.window), f.m.Knopka.widget());
}

// Qt gives the main Enter key and the one on the keypad different key codes, so a button that
// handles only one of them would fail one row.
void FocusAboutTest::enterStartsADraw_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("Enter of the keypad") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void FocusAboutTest::enterStartsADraw()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Shown f;
    QTest::keyClick(f.m.Knopka.widget(), key, modifiers);
    QVERIFY(f.m.Timer1.enabled());
    QCOMPARE(f.m.box.text(), QStringLiteral("1"));
    // Each call is one tick of the draw. The loop ends when the handler itself switches the timer
    // off.
    while (f.m.Timer1.enabled())
        f.draw.Timer1_Timer();
    QCOMPARE(focused(f.window), f.m.Knopka.widget());
    // The draw must leave the button ready for use: Space starts the second draw with no click in
    // between, and the counter goes from 1 to 2.
    QTest::keyClick(f.m.Knopka.widget(), Qt::Key_Space);
    QCOMPARE(f.m.box.text(), QStringLiteral("2"));
}

void FocusAboutTest::clicksOnBallsAndVariantsGiveTheFocusBack_data()
{
    QTest::addColumn<bool>("fiveBall");
    QTest::addColumn<QString>("target");
    QTest::newRow("6 из 45, ball") << false << "shar3";
    QTest::newRow("6 из 45, variant") << false << "Text(5)";
    QTest::newRow("6 из 45, extra box") << false << "Text(17)";
    QTest::newRow("PowerBall, ball") << true << "shar9";
    QTest::newRow("PowerBall, variant") << true << "Text(0)";
}

void FocusAboutTest::clicksOnBallsAndVariantsGiveTheFocusBack()
{
    QFETCH(bool, fiveBall);
    QFETCH(QString, target);
    Shown f;
    // The balls shar7 to shar11 are hidden at start-up, so the five-ball rows change the lottery
    // first. The draw then fills the boxes before one of them is clicked.
    if (fiveBall) {
        f.showLottery(Lottery::PowerBall);
        f.runDraw();
    }
    Button& start = fiveBall ? f.m.Knopka2 : f.m.Knopka;
    // Takes the focus off the start button first. Without this the last check would pass even if
    // the click did nothing.
    f.m.box.setFocus();
    auto* widget = f.window.findChild<QWidget*>(target);
    QVERIFY(widget && widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton);
    QCOMPARE(focused(f.window), start.widget());
}

void FocusAboutTest::tabNeverStopsOnAVariantBox()
{
    Shown f;
    // Backwards from Clear the next stop is the variant box Text(0), which hands the focus on.
    f.m.Clear.setFocus();
    QCOMPARE(focused(f.window), f.m.Clear.widget());
    // Shift+Tab reaches Qt as Key_Backtab with the Shift modifier. The variant box must have
    // passed the focus on to the start button by the time keyClick() returns.
    QTest::keyClick(f.m.Clear.widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(f.window), f.m.Knopka.widget());
    // Forwards from the title box through the whole chain: never on a variant box for long.
    for (int press = 0; press < 60; ++press) {
        // The loop starts from wherever the step before left the focus. Sixty presses are more
        // than there are controls in the tab order, so the focus comes round past its end at least
        // once.
        QTest::keyClick(focused(f.window), Qt::Key_Tab);
        for (int k = 0; k < kTextBoxes; ++k)
            QVERIFY(focused(f.window) != f.m.Text(k).widget());
    }
}

void FocusAboutTest::focusRequestDuringADrawIsIgnored()
{
    Shown f;
    f.showLottery(Lottery::MegaMillions);
    f.draw.Knopka2_Click();
    // One tick puts the draw under way with Timer2 still running, which is the state in which the
    // two clicks below have to leave the focus alone.
    f.draw.Timer2_Timer();
    QTest::mouseClick(f.m.Text(3).widget(), Qt::LeftButton);
    QTest::mouseClick(f.m.shar7.widget(), Qt::LeftButton);
    QVERIFY(focused(f.window) != f.m.Knopka2.widget());
    // The refused request must also stay silent: no message box may have been asked for.
    QVERIFY(f.rt.shown.isEmpty());
    while (f.m.Timer2.enabled())
        f.draw.Timer2_Timer();
    // The end of the draw puts the focus on the start button by itself, without another click.
    QCOMPARE(focused(f.window), f.m.Knopka2.widget());
}

void FocusAboutTest::keysComeBackAfterAnExportOrTheNotepad_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("the full list's «Да»") << "full list";
    QTest::newRow("a lottery change's «Да»") << "lottery change";
    QTest::newRow("«Сохранить варианты»") << "save variants";
    QTest::newRow("the notepad closed") << "notepad closed";
}

// The user works in the notepad; then an export puts text there, or the notepad closes:
// the main window is the active window again, with the focus on its start button.
void FocusAboutTest::keysComeBackAfterAnExportOrTheNotepad()
{
    QFETCH(QString, event);
    Shown f;
    f.runDraw();
    f.m.Open.action()->trigger();
    QVERIFY(QTest::qWaitForWindowActive(f.notepad.window()));
    // Set before the event, since the question is asked and answered while the event is still
    // being handled.
    f.rt.answers = {msg::Yes};
    if (event == u"full list") {
        // With the draw made above, these 17 make 18, one for each of the variant boxes Text(0) to
        // Text(17), so the last one fills the list.
        for (int draw = 1; draw < 18; ++draw)
            f.runDraw();
    } else if (event == u"lottery change") {
        f.showLottery(Lottery::FiveOf36);
    } else if (event == u"save variants") {
        f.m.Save.action()->trigger();
    } else {
        QVERIFY(f.notepad.Unload());
    }
    QCOMPARE(f.notepad.isOpen(), event != u"notepad closed");
    // An export must really have happened: the notepad has to hold the first variant line, or the
    // focus check would prove nothing about exports.
    if (f.notepad.isOpen())
        QVERIFY(f.notepad.text().contains(f.m.state.VariantLines[0]));
    // The window system activates a window some time after it is asked to, so this check is
    // repeated until it holds or times out.
    QTRY_COMPARE(QApplication::activeWindow(), &f.window);
    // The lottery change may swap the two start buttons, so the one now visible is expected.
    QCOMPARE(focused(f.window), f.m.Knopka.visible() ? f.m.Knopka.widget() : f.m.Knopka2.widget());
}

void FocusAboutTest::aboutTellsAndChangesNothing()
{
    Shown f;
    f.runDraw();
    // One string per widget with its name, hidden or visible, enabled or disabled, and text. A
    // widget without a text property adds an empty string. MainTop and the number of drawn
    // segments cover state that no widget shows.
    const auto snapshot = [&f] {
        QStringList s;
        for (QWidget* w : f.window.findChildren<QWidget*>())
            s << w->objectName() + (w->isHidden() ? "h" : "v") + (w->isEnabled() ? "e" : "d")
                     + w->property("text").toString();
        s << QString::number(f.m.state.MainTop) << QString::number(f.m.drawing.surface().segments().size());
        return s;
    };
    const QStringList before = snapshot();
    f.focus.About_Click();
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].style, msg::OkOnly);
    QVERIFY(f.rt.shown[0].title.isEmpty());
    const QStringList lines = f.rt.shown[0].prompt.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].contains(QStringLiteral("v.6")));
    QVERIFY(lines[0].contains(QStringLiteral("C++")));
    QVERIFY(lines[0].contains(QStringLiteral("Qt")));
    QVERIFY(lines[1].contains(QStringLiteral(LOTTERY_AUTHOR)));
    QVERIFY(lines[1].contains(QStringLiteral(LOTTERY_WEB_ADDRESS)));
    QVERIFY(lines[1].contains(QStringLiteral(LOTTERY_EMAIL)));
    QCOMPARE(snapshot(), before);
    QCOMPARE(focused(f.window), f.m.Knopka.widget());
}

QTEST_MAIN(FocusAboutTest)
#include "test_focus_about.moc"
