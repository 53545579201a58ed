// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a whole: a close request from outside, its place on the screen, the
// focus during a draw and the start button's focus frame.
#include <QApplication>
#include <QCloseEvent>
#include <QSet>
#include <QTest>

#include "runtime/picture_label.h"
#include "runtime/screen_placement.h"
#include "support/form_fixture.h"
#include "ticket/ticket_grids.h"

namespace {

// The widgets painted while a change is shown, by their names in order.
class PaintedWidgets : public QObject {
public:
    template <typename Change>
    static QStringList by(Change change)
    {
        QCoreApplication::processEvents();
        PaintedWidgets painted;
        qApp->installEventFilter(&painted);
        change();
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&painted);
        QStringList names(painted.names.begin(), painted.names.end());
        names.sort();
        return names;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            names << watched->objectName();
        return false;
    }

private:
    QSet<QString> names;
};

// The uniform random number from which a 6 из 45 ball draws n.
float uniformFor(int n) { return (float(n) - 0.5F) / 45; }

QPointF centreOf(const Cross& c)
{
    return QPointF((c.falling.x1 + c.falling.x2) / 2, (c.falling.y1 + c.falling.y2) / 2);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void closeRequestGoesThroughExit_data();
    void closeRequestGoesThroughExit();
    void windowIsKeptOnTheScreen_data();
    void windowIsKeptOnTheScreen();
    void realWindowFitsTheScreen();
    void variantBoxClickedDuringADrawTakesNoTyping();
    void aDrawLeavesItsNumbersAsTheBoxesOwnTexts_data();
    void aDrawLeavesItsNumbersAsTheBoxesOwnTexts();
    void ballBoxTabbedIntoDuringADrawSelectsItsNumber();
    void aTickRepaintsOnlyTheBallsItChanges_data();
    void aTickRepaintsOnlyTheBallsItChanges();
    void startButtonShowsItsFocus();
    void startButtonTurnsRedDuringADraw();
    void windowShowsBlueCrossesOfTheLatestDraw();
    void hiddenPicturesAreDecodedWhenFirstNeeded();
    void fullListYesPutsTheVariantsIntoTheNotepad();
    void saveVariantsEntryExports();
    void f10OpensTheFileMenu();
    void windowsGiveTheIconAtEverySize();
};

// Alt+F4, a taskbar's close or logging out: with nothing to lose the program ends; with
// variants it asks first, and No keeps the window.
void MainWindowTest::closeRequestGoesThroughExit_data()
{
    QTest::addColumn<bool>("variants");
    QTest::addColumn<msg::Answer>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("ends");
    QTest::newRow("empty list") << false << msg::No << 0 << 1;
    QTest::newRow("variants, yes") << true << msg::Yes << 1 << 1;
    QTest::newRow("variants, no") << true << msg::No << 1 << 0;
}

void MainWindowTest::closeRequestGoesThroughExit()
{
    QFETCH(bool, variants);
    QFETCH(msg::Answer, answer);
    QFETCH(int, questions);
    QFETCH(int, ends);
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    if (variants)
        f.runDraw();
    f.rt.answers = {answer};
    QCloseEvent request;
    QCoreApplication::sendEvent(&f.window, &request);
    QCOMPARE(f.rt.shown.size(), questions);
    if (questions)
        QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Закрытие программы.\r\nВы хотите продолжить?"));
    QCOMPARE(f.rt.endCalls, ends);
    QVERIFY(!request.isAccepted());
    // Yes closes the window before the program ends; No keeps it.
    QCOMPARE(f.window.isVisible(), !(variants && answer == msg::Yes));
}

void MainWindowTest::windowIsKeptOnTheScreen_data()
{
    QTest::addColumn<QPoint>("designed");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QSize window(638, 656);
    const QMargins none;
    // A title bar of 24 and borders of 2 pixels.
    const QMargins framed(2, 24, 2, 2);
    const QSize notepad(229, 653);
    QTest::newRow("fits at the designed corner")
        << QPoint(122, 73) << window << none << QRect(0, 0, 1280, 1024) << QPoint(122, 73);
    QTest::newRow("moved up and left just enough")
        << QPoint(244, 146) << QSize(1276, 1312) << none << QRect(0, 0, 1280, 1024) << QPoint(4, 0);
    QTest::newRow("panel at the top") << QPoint(122, 10) << window << none << QRect(0, 30, 1280, 994)
                                      << QPoint(122, 30);
    QTest::newRow("second screen to the right")
        << QPoint(1900, 73) << window << none << QRect(1280, 0, 1024, 768) << QPoint(1666, 73);
    QTest::newRow("larger than the screen keeps its corner in view")
        << QPoint(122, 73) << QSize(1400, 1300) << none << QRect(0, 0, 1280, 1024) << QPoint(0, 0);
    QTest::newRow("framed, fits at the designed corner")
        << QPoint(764, 75) << notepad << framed << QRect(0, 0, 1024, 768) << QPoint(764, 75);
    QTest::newRow("framed, the title bar kept on the screen")
        << QPoint(764, 10) << notepad << framed << QRect(0, 0, 1024, 768) << QPoint(764, 24);
    QTest::newRow("framed, moved up just enough, frame included")
        << QPoint(764, 96) << notepad << framed << QRect(0, 0, 1024, 700) << QPoint(764, 45);
    QTest::newRow("framed, right border kept on the screen")
        << QPoint(800, 75) << notepad << framed << QRect(0, 0, 1024, 768) << QPoint(793, 75);
    QTest::newRow("framed, taller than the screen: the title bar in view")
        << QPoint(382, 48) << notepad << framed << QRect(0, 0, 960, 540) << QPoint(382, 24);
}

void MainWindowTest::windowIsKeptOnTheScreen()
{
    QFETCH(QPoint, designed);
    QFETCH(QSize, window);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(placeOnScreen(designed, window, frame, available), placed);
}

// The offscreen screen (800 x 600) is smaller than the window: the whole of it that fits
// is in view, from its top-left corner.
void MainWindowTest::realWindowFitsTheScreen()
{
    FormFixture f;
    const QRect available = f.window.screen()->availableGeometry();
    const QRect placed = f.window.frameGeometry();
    QVERIFY(placed.left() >= available.left() && placed.top() >= available.top());
    if (placed.width() <= available.width())
        QVERIFY(placed.right() <= available.right());
    if (placed.height() <= available.height())
        QVERIFY(placed.bottom() <= available.bottom());
}

// A variant box clicked while a draw runs must not keep the focus: typing then goes to
// the counter, as every tick puts the focus there, and the box stays as the list wrote it.
void MainWindowTest::variantBoxClickedDuringADrawTakesNoTyping()
{
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.driver.pressStart();
    f.driver.tick();
    QTest::mouseClick(f.m.Text(3).box(), Qt::LeftButton);
    QCOMPARE(f.window.focusWidget(), static_cast<QWidget*>(f.m.box.box()));
    QTest::keyClicks(f.window.focusWidget(), QStringLiteral("zz"));
    while (f.m.Timer1.enabled())
        f.driver.tick();
    QVERIFY(f.m.Text(3).text().isEmpty());
    QCOMPARE(f.m.Text(0).text(), f.m.state.VariantLines[0]);
    QCOMPARE(f.window.focusWidget(), static_cast<QWidget*>(f.m.Knopka.button()));
}

// The ticks' numbers only pass through the ball boxes; at the draw's end the last ones are
// the boxes' own texts, which the user copies, types on and accessibility tools read.
void MainWindowTest::aDrawLeavesItsNumbersAsTheBoxesOwnTexts_data()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::addColumn<QStringList>("boxes");
    const QStringList five{"shar7", "shar8", "shar9", "shar10", "shar11"};
    QTest::newRow("6 из 45") << Lottery::SixOf45 << QStringList{"shar1", "shar2", "shar3", "shar4", "shar5", "shar6"};
    QTest::newRow("EuroMillions, two extras") << Lottery::EuroMillions << five + QStringList{"Text(19)", "Text(18)"};
    QTest::newRow("PowerBall, the first extra hidden")
        << Lottery::PowerBall << five + QStringList{"Text(19)", "Text(18)"};
}

void MainWindowTest::aDrawLeavesItsNumbersAsTheBoxesOwnTexts()
{
    QFETCH(Lottery, lottery);
    QFETCH(QStringList, boxes);
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.showLottery(lottery);
    f.runDraw();
    for (const QString& name : boxes) {
        const auto* box = f.window.findChild<TextBoxWidget*>(name);
        QVERIFY2(box, qPrintable(name));
        QVERIFY2(!box->text().isEmpty(), qPrintable(name));
        QCOMPARE(box->shownText(), box->text());
    }
    QCOMPARE(f.m.shar(lottery == Lottery::SixOf45 ? 1 : 7).box()->text(), f.m.state.Num1Str);
}

// A ball box reached with the Tab key during a draw selects the number it shows, as Tab
// into any text box does, and typing then replaces that number.
void MainWindowTest::ballBoxTabbedIntoDuringADrawSelectsItsNumber()
{
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.driver.pressStart();
    f.driver.tick();
    const QString shown = f.m.shar(3).text();
    f.m.shar(3).box()->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.m.shar(3).box()->selectedText(), shown);
    QTest::keyClicks(f.m.shar(3).box(), QStringLiteral("9"));
    QCOMPARE(f.m.shar(3).text(), QStringLiteral("9"));
    QCOMPARE(f.m.shar(3).box()->text(), QStringLiteral("9"));
}

// With the focus the start button shows a focus frame over its picture, also when the
// focus came from a click and not from the keyboard.
// A tick repaints the ball boxes whose number changed, and neither the balls that drew the
// same number again nor the pictures and the window under the boxes.
void MainWindowTest::aTickRepaintsOnlyTheBallsItChanges_data()
{
    QTest::addColumn<QList<int>>("next");
    QTest::addColumn<QStringList>("painted");
    QTest::newRow("all new") << QList<int>{11, 12, 13, 14, 15, 16}
                             << QStringList{"shar1", "shar2", "shar3", "shar4", "shar5", "shar6"};
    QTest::newRow("three the same") << QList<int>{1, 2, 3, 14, 15, 16} << QStringList{"shar4", "shar5", "shar6"};
    QTest::newRow("all the same") << QList<int>{1, 2, 3, 4, 5, 6} << QStringList{};
}

void MainWindowTest::aTickRepaintsOnlyTheBallsItChanges()
{
    QFETCH(QList<int>, next);
    QFETCH(QStringList, painted);
    QApplication::setCursorFlashTime(0);  // no cursor blinks in the counter box meanwhile
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const auto tickDrawing = [&](const QList<int>& numbers) {
        for (const int n : numbers)
            f.rt.forcedUniforms << uniformFor(n);
        f.driver.tick();
    };
    f.driver.pressStart();
    tickDrawing({1, 2, 3, 4, 5, 6});
    QCOMPARE(PaintedWidgets::by([&] { tickDrawing(next); }), painted);
    QCOMPARE(f.mainNumbers(), next);
}

void MainWindowTest::startButtonShowsItsFocus()
{
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.m.box.setFocus();
    const QImage unfocused = f.m.Knopka.button()->grab().toImage();
    f.focus.Fokus();
    QVERIFY(f.m.Knopka.hasFocus());
    const QImage focused = f.m.Knopka.button()->grab().toImage();
    int changed = 0;  // pixels that turned clearly darker or lighter
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            changed += std::abs(qGray(focused.pixel(x, y)) - qGray(unfocused.pixel(x, y))) > 80;
    QVERIFY2(changed > 100, qPrintable(QString::number(changed)));
}

// Green while a draw can start, red while one runs (the button disabled).
void MainWindowTest::startButtonTurnsRedDuringADraw()
{
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const auto share = [&](auto dominant) {
        const QImage grab = f.m.Knopka.button()->grab().toImage();
        int count = 0;
        for (int y = 0; y < grab.height(); ++y)
            for (int x = 0; x < grab.width(); ++x)
                count += dominant(QColor(grab.pixel(x, y)));
        return double(count) / (grab.width() * grab.height());
    };
    const auto green = [](const QColor& c) { return c.green() > c.red() + 60; };
    const auto red = [](const QColor& c) { return c.red() > c.green() + 60; };
    QVERIFY(share(green) > 0.5 && share(red) == 0);
    f.draw.Knopka_Click();
    QVERIFY(share(red) > 0.5 && share(green) == 0);
}

// On a grab of the real window: blue where a drawn number's cross is, none over the other
// cells, none after the next start; a repaint draws the crosses again.
void MainWindowTest::windowShowsBlueCrossesOfTheLatestDraw()
{
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.runDraw();
    const QList<int> drawn = f.mainNumbers();
    QWidget* inner = f.window.centralWidget();
    const auto blueAtCentre = [&](const QImage& grab, int n) {
        const QPointF centre = centreOf(*crossOf(kTicketA, qint16(n))) / 15.0;
        const QRgb p = grab.pixel(centre.toPoint());
        return qBlue(p) > 180 && qRed(p) < 90 && qGreen(p) < 90;
    };
    for (int pass = 0; pass < 2; ++pass) {
        const QImage grab = inner->grab().toImage();
        for (int n = 1; n <= 45; ++n)
            QVERIFY2(blueAtCentre(grab, n) == drawn.contains(n), qPrintable(QString::number(n)));
        f.window.hide();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    }
    f.draw.Knopka_Click();
    const QImage afterStart = inner->grab().toImage();
    for (int n = 1; n <= 45; ++n)
        QVERIFY(!blueAtCentre(afterStart, n));
}

// Start-up decodes only the pictures it shows; a hidden ticket is decoded when a layout
// shows it, a hidden ball sample when a layout copies it.
void MainWindowTest::hiddenPicturesAreDecodedWhenFirstNeeded()
{
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const auto decoded = [&](int k) { return !f.m.Image(k).pictureLabel()->pixmap().isNull(); };
    for (int k : {2, 6, 7, 8, 9, 10, 11})
        QVERIFY2(decoded(k), qPrintable(QString::number(k)));
    for (int k : {1, 3, 4, 5, 12, 13, 14})
        QVERIFY2(!decoded(k), qPrintable(QString::number(k)));
    f.window.layouts().Bil5_59();
    QVERIFY(decoded(5) && decoded(12));
    QCOMPARE(f.m.Image6.pictureLabel()->pixmap().size(), f.m.Image12.picture().size());
    QVERIFY(!decoded(1) && !decoded(3) && !decoded(14));
}

// The eighteenth draw's question: Yes shows the notepad with all eighteen lines.
void MainWindowTest::fullListYesPutsTheVariantsIntoTheNotepad()
{
    FormFixture f;
    for (int draw = 0; draw < 17; ++draw)
        f.runDraw();
    QVERIFY(!f.notepad.isOpen());
    f.rt.answers = {msg::Yes};
    f.runDraw();
    QVERIFY(f.notepad.isOpen());
    const QStringList lines = f.notepad.text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 20);
    QCOMPARE(lines[0], QStringLiteral("Sportloto 6 x 45"));
    for (int k = 0; k < kVariantSlots; ++k)
        QCOMPARE(lines[1 + k], f.m.Text(k).text());
}

void MainWindowTest::saveVariantsEntryExports()
{
    FormFixture f;
    f.window.layouts().Bil5_75();
    f.runDraw();
    f.m.Save.action()->trigger();
    QVERIFY(f.notepad.isOpen());
    QCOMPARE(f.notepad.text().section(QStringLiteral("\r\n"), 0, 1),
             QStringLiteral("MegaMillions\r\n") + f.m.Text(0).text());
    f.m.Open.action()->trigger();
    QVERIFY(f.notepad.text().isEmpty());
}

// F10 with the focus on the start button opens «Файл»; the right arrow then goes on to
// «Лотерея», as the menu bar moves between its menus.
void MainWindowTest::f10OpensTheFileMenu()
{
    FormFixture f;
    f.window.showAtStartUp();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTest::keyClick(f.m.Knopka.button(), Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("File"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("Gosloto"));
    QApplication::activePopupWidget()->close();
}

// The desktop gets each size of the icon theme's pictures, not one to scale up.
void MainWindowTest::windowsGiveTheIconAtEverySize()
{
    FormFixture f;
    f.notepad.Show();
    for (QWidget* window : {static_cast<QWidget*>(&f.window), static_cast<QWidget*>(f.notepad.window())}) {
        const QList<QSize> sizes = window->windowIcon().availableSizes();
        for (int pixels : {24, 48, 256})
            QVERIFY2(sizes.contains(QSize(pixels, pixels)),
                     qPrintable(QStringLiteral("%1 has no %2-pixel icon").arg(window->objectName()).arg(pixels)));
        // Asked for any other size, the icon gives the nearest picture that fills it, scaled
        // down, and keeps its transparent corners.
        for (const auto& [asked, given] : {std::pair{16, 16}, {24, 24}, {32, 32}, {64, 64}, {256, 256}, {512, 256}}) {
            const QPixmap pixmap = window->windowIcon().pixmap(QSize(asked, asked), 1.0);
            QCOMPARE(pixmap.size(), QSize(given, given));
            QCOMPARE(window->windowIcon().actualSize(QSize(asked, asked)), QSize(given, given));
            QCOMPARE(qAlpha(pixmap.toImage().pixel(0, 0)), 0);
        }
        QVERIFY(!window->windowIcon().pixmap(QSize(48, 48), 1.0, QIcon::Disabled).isNull());
    }
}

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
