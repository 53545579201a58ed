// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of both windows from the keyboard: the access keys of the menu titles and
// the captioned buttons, the keys of the delete button and the EuroJackpot label, the bar
// entry without a list on Enter, Space and Down, and the underlines that only Alt shows.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>

#include "runtime/access_keys.h"
#include "support/form_fixture.h"

namespace {

// Qt gives a Cyrillic key the Unicode code of its capital letter, and Qt::Key has no names for
// these, hence the casts. altClick depends on that equality to work out the typed text.
constexpr Qt::Key kEf = Qt::Key(0x0424);   // Ф
constexpr Qt::Key kEl = Qt::Key(0x041B);   // Л
constexpr Qt::Key kO = Qt::Key(0x041E);    // О
constexpr Qt::Key kU = Qt::Key(0x0423);    // У
constexpr Qt::Key kYe = Qt::Key(0x0415);   // Е
constexpr Qt::Key kPe = Qt::Key(0x041F);   // П
constexpr Qt::Key kSha = Qt::Key(0x0428);  // Ш

// Alt and a key, with the letter it types (QTest names only Latin keys by themselves).
void altClick(QWidget* widget, Qt::Key key)
{
    // The key value doubles as a character code: kEf is 0x0424, so QChar gives "Ф" and the event
    // carries "ф". Digits pass through unchanged. Keys such as Qt::Key_Return lie outside the
    // character range and can't be sent this way.
    QTest::sendKeyEvent(QTest::Click, widget, key, QString(QChar(key)).toLower(), Qt::AltModifier);
}

// Qt matches a window's shortcuts only while that window is active, so every test here calls this
// before its first key. A failed QVERIFY returns from this helper alone; the test is marked failed
// but its body runs on.
void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Empty while no popup is open, so QTRY_COMPARE can poll it until the menu appears.
QString openMenu()
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->objectName() : QString();
}

// Closing one popup can leave another active beneath it, hence the loop. A popup left open would
// take the keys meant for the window.
void closeMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

}  // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mainMenuTitlesOpenWithAlt_data();
    void mainMenuTitlesOpenWithAlt();
    void modeButtonsChooseTheirLottery_data();
    void modeButtonsChooseTheirLottery();
    void deleteButtonAndToggleLabelHaveKeys();
    void aboutActsOnKeysOnTheBar_data();
    void aboutActsOnKeysOnTheBar();
    void notepadMenuTitlesOpenWithAlt();
    void underlinesShowOnlyWhileAltIsHeld();
};

// QtTest runs this once before the first test function, so the call is in place before any fixture
// builds its windows.
void AccessKeysTest::initTestCase() { underlineAccessKeysWhileAltIsHeld(*qApp); }

void AccessKeysTest::mainMenuTitlesOpenWithAlt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+Ф, Файл") << int(kEf) << "File";
    QTest::newRow("Alt+Л, Лотерея") << int(kEl) << "Gosloto";
    // Latin L and Cyrillic Л are separate keys, 0x4C and 0x041B, and open different menus.
    QTest::newRow("Alt+L, Lottery") << int(Qt::Key_L) << "Loto";
}

void AccessKeysTest::mainMenuTitlesOpenWithAlt()
{
    QFETCH(int, key);
    QFETCH(QString, menu);
    FormFixture f;
    showActive(f.window);
    altClick(&f.window, Qt::Key(key));
    QTRY_COMPARE(openMenu(), menu);
    closeMenus();
    // Opening a title must not run a command that puts up a message.
    QVERIFY(f.rt.shown.isEmpty());
}

// Each row starts from a lottery other than its target, so the title can match only if the key
// acted. That is why the 6 из 45 row starts from FiveOf36.
void AccessKeysTest::modeButtonsChooseTheirLottery_data()
{
    QTest::addColumn<Lottery>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    QTest::newRow("Alt+3, 5 из 36") << Lottery::SixOf45 << int(Qt::Key_3) << "Спортлото 5 из 36";
    QTest::newRow("Alt+4, 6 из 45") << Lottery::FiveOf36 << int(Qt::Key_4) << "Спортлото 6 из 45";
    QTest::newRow("Alt+0, 5 из 50") << Lottery::SixOf45 << int(Qt::Key_0) << "EuroMillions";
    QTest::newRow("Alt+9, 5 из 69") << Lottery::SixOf45 << int(Qt::Key_9) << "PowerBall";
    QTest::newRow("Alt+7, 5 из 70") << Lottery::SixOf45 << int(Qt::Key_7) << "MegaMillions";
}

void AccessKeysTest::modeButtonsChooseTheirLottery()
{
    QFETCH(Lottery, from);
    QFETCH(int, key);
    QFETCH(QString, title);
    FormFixture f;
    f.showLottery(from);
    showActive(f.window);
    altClick(&f.window, Qt::Key(key));
    QTRY_COMPARE(f.m.Text19.text(), title);
}

// Neither control can take the focus by Tab (the variant boxes around the delete button
// hand it on; the label takes none), so each has a key.
void AccessKeysTest::deleteButtonAndToggleLabelHaveKeys()
{
    FormFixture f;
    f.showLottery(Lottery::EuroMillions);
    showActive(f.window);
    altClick(&f.window, kYe);
    QCOMPARE(f.m.Text19.text(), QStringLiteral("EuroJackpot"));
    altClick(&f.window, kYe);
    QCOMPARE(f.m.Text19.text(), QStringLiteral("EuroMillions"));

    f.runDraw();
    // Without a filled box first, the empty text checked at the end would prove nothing.
    QVERIFY(!f.m.Text(0).text().isEmpty());
    // The answer must be ready before the key press, because deleting asks for confirmation; that
    // question is the one message counted below.
    f.rt.answers = {msg::Yes};
    altClick(&f.window, kU);
    QTRY_COMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.m.Text(0).text(), QString());
}

void AccessKeysTest::aboutActsOnKeysOnTheBar_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Down") << int(Qt::Key_Down);
    // No key has the value -1: it sends the test down its Alt+О branch instead of the walk along
    // the bar.
    QTest::newRow("Alt+О") << -1;
}

// F10 opens «Файл»; Right three times reaches «О программе», which has no list.
void AccessKeysTest::aboutActsOnKeysOnTheBar()
{
    QFETCH(int, key);
    FormFixture f;
    showActive(f.window);
    if (key < 0) {
        altClick(&f.window, kO);
    } else {
        QTest::keyClick(f.m.Knopka.button(), Qt::Key_F10);
        QTRY_COMPARE(openMenu(), QStringLiteral("File"));
        // The receiver is looked up anew at each step: the open popup if there is one, otherwise
        // the focused widget, since the popup changes as Right moves along the bar.
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                              : QApplication::focusWidget(),
                            Qt::Key_Right);
        // The key under test must meet the bar entry itself, highlighted and with no popup open.
        QTRY_COMPARE(f.window.menuBar()->activeAction(), f.m.About.action());
        QVERIFY(!QApplication::activePopupWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }
    QTRY_COMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].style, msg::OkOnly);
    // The same key must not also change the lottery or start a draw.
    QVERIFY(f.m.Text19.text() == QStringLiteral("Спортлото 6 из 45"));
    QVERIFY(!f.m.Timer1.enabled());
}

void AccessKeysTest::notepadMenuTitlesOpenWithAlt()
{
    FormFixture f;
    f.notepad.Show();
    QMainWindow& notepad = *f.notepad.window();
    showActive(notepad);
    altClick(&notepad, kEf);
    QTRY_COMPARE(openMenu(), QStringLiteral("fileMenu"));
    closeMenus();
    altClick(&notepad, kPe);
    QTRY_COMPARE(openMenu(), QStringLiteral("mnuPrEdit"));
    closeMenus();
    // This title leads to the font dialog rather than a list, so the recorded dialog is checked
    // instead of a popup.
    altClick(&notepad, kSha);
    QTRY_COMPARE(f.rt.fontDialogs.size(), 1);
    // Each Alt press carried its letter as text; none of them may end up typed into the notepad.
    QCOMPARE(f.notepad.text(), QString());
}

void AccessKeysTest::underlinesShowOnlyWhileAltIsHeld()
{
    FormFixture f;
    showActive(f.window);
    QMenuBar* bar = f.window.menuBar();
    QWidget* modeButton = f.m.Knopka5_36.button();
    // Asks the widget's own style and passes the widget along, because the answer may differ
    // between a bar, a button and a menu.
    auto underlined = [](const QWidget* w) { return w->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, w); };
    QVERIFY(!underlined(bar));
    QVERIFY(!underlined(modeButton));
    QTest::keyPress(&f.window, Qt::Key_Alt);
    QVERIFY(underlined(bar));
    QVERIFY(underlined(modeButton));
    QTest::keyRelease(&f.window, Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(!underlined(bar));
    // An open menu keeps the style's own underlines.
    QMenu menu;
    // The expected value comes from the base style because it varies by platform. The cast needs
    // the application style to be a QProxyStyle, which the parentless menu inherits.
    QCOMPARE(underlined(&menu), qobject_cast<const QProxyStyle*>(menu.style())
                                    ->baseStyle()
                                    ->styleHint(QStyle::SH_UnderlineShortcut, nullptr, &menu));
}

// With Qt Widgets included, this macro creates a QApplication before running the tests, so qApp is
// valid in initTestCase.
QTEST_MAIN(AccessKeysTest)
#include "test_access_keys.moc"
