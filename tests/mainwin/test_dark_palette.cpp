// SPDX-License-Identifier: GPL-3.0-or-later
// Under a dark palette every text of both windows stays readable, measured on a grab: its
// contrast against what is behind it is at least 4.5 : 1, or, where the design gives both
// colours, as high as the design's own.
#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTest>

#include "mainwin/layout_table.h"
#include "runtime/twips.h"
#include "support/form_fixture.h"

class DarkPaletteTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textsAreReadable_data();
    void textsAreReadable();
    void designedColoursAreShown_data();
    void designedColoursAreShown();
};

namespace {

double luminance(QColor c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text in that part of the grab: its most common colour is the ground,
// and the text's own colour is the one furthest from it (the inside of its strokes).
double measuredContrast(const QImage& grab, const QRegion& part)
{
    QHash<QRgb, int> counts;
    for (const QRect& r : part)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ++counts[grab.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(ground, most) = std::pair(it.key(), it.value());
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(QColor(ground), QColor(it.key())));
    return best;
}

// The design's own contrast of a control whose text and background it gives (a label with
// no background stands on the white window); 21 where it leaves either to the system.
double designedContrast(const QString& name)
{
    for (const layout_table::ControlRow& row : layout_table::controls()) {
        if (name != QLatin1String(row.name))
            continue;
        const quint32 back = row.look.back == layout_table::kTransparent ? 0xFFFFFF : row.look.back;
        if ((back | row.look.fore) & 0x80000000)
            return 21;
        return contrast(colorFromBgr(back), colorFromBgr(row.look.fore));
    }
    return 21;
}

bool showsText(QWidget* w)
{
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return !edit->text().isEmpty();
    if (auto* label = qobject_cast<QLabel*>(w))
        return !label->text().isEmpty();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return !button->text().isEmpty();
    return false;
}

// The part of a control that is seen: not under the controls standing in front of it.
QRegion seenPart(QWidget& window, QWidget* w)
{
    QRegion seen(QRect(w->mapTo(&window, QPoint()), w->size()));
    const QObjectList& stack = w->parentWidget()->children();
    for (qsizetype i = stack.indexOf(w) + 1; i < stack.size(); ++i) {
        auto* front = qobject_cast<QWidget*>(stack[i]);
        if (front && front->isVisible() && !front->testAttribute(Qt::WA_TransparentForMouseEvents))
            seen -= QRect(front->mapTo(&window, QPoint()), front->size());
    }
    return seen;
}

// Every text of a window: its controls that show text, and its menu bar's titles.
void checkWindow(QWidget& window)
{
    const QImage grab = window.grab().toImage();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const QRegion seen = seenPart(window, w).intersected(grab.rect());
        // Label2 lies wholly behind Label5, and the other layouts put the title over Label5.
        if (!w->isVisible() || !showsText(w) || seen.isEmpty())
            continue;
        const double measured = measuredContrast(grab, seen);
        const double wanted = std::min(4.5, designedContrast(w->objectName()) - 0.05);
        QVERIFY2(measured >= wanted, qPrintable(QStringLiteral("%1: %2 : 1").arg(w->objectName()).arg(measured)));
    }
    auto* bar = window.findChild<QMenuBar*>();
    for (QAction* title : bar->actions()) {
        const QRect part(bar->mapTo(&window, bar->actionGeometry(title).topLeft()), bar->actionGeometry(title).size());
        const double measured = measuredContrast(grab, QRegion(part));
        QVERIFY2(measured >= 4.5, qPrintable(QStringLiteral("menu %1: %2 : 1").arg(title->text()).arg(measured)));
    }
}

}  // namespace

// A dark theme: light text on dark grounds, in every role.
void DarkPaletteTest::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    const QColor ground(0x35, 0x35, 0x35), field(0x2A, 0x2A, 0x2A), light(0xEE, 0xEE, 0xEE);
    for (const auto& [role, colour] : {std::pair(QPalette::Window, ground), std::pair(QPalette::Base, field),
                                       std::pair(QPalette::Button, ground), std::pair(QPalette::WindowText, light),
                                       std::pair(QPalette::Text, light), std::pair(QPalette::ButtonText, light)})
        dark.setColor(role, colour);
    QApplication::setPalette(dark);
}

void DarkPaletteTest::textsAreReadable_data()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::newRow("6 из 45") << Lottery::SixOf45;
    QTest::newRow("EuroMillions") << Lottery::EuroMillions;
    QTest::newRow("PowerBall") << Lottery::PowerBall;
}

void DarkPaletteTest::textsAreReadable()
{
    QFETCH(Lottery, lottery);
    FormFixture f;
    f.showLottery(lottery);
    f.driver.runDraw();
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    checkWindow(f.window);

    f.notepad.Show();
    f.notepad.setText(QStringLiteral("Спортлото 6 из 45\r\n1, 2, 3, 4, 5, 6"));
    QVERIFY(QTest::qWaitForWindowExposed(f.notepad.window()));
    checkWindow(*f.notepad.window());
    QWidget* text = f.notepad.window()->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->viewport();
    const QImage grab = text->grab().toImage();
    QVERIFY2(measuredContrast(grab, QRegion(0, 0, 150, 40)) >= 4.5, "the notepad's text");
}

// The colours the design gives a control, written here as the design gives them (not taken
// from the layout table), are what the window shows under the dark palette: the ground of
// the control is its background colour, and its text's strokes are in its text colour.
void DarkPaletteTest::designedColoursAreShown_data()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("background");  // invalid: left to the system
    QTest::addColumn<QColor>("text");        // invalid: left to the system
    const QColor none, red(0xFF, 0, 0), yellow(0xFF, 0xFF, 0), blue(0, 0, 0xFF), black(0, 0, 0);
    QTest::newRow("title box") << Lottery::SixOf45 << "Text19" << red << yellow;
    QTest::newRow("draw counter") << Lottery::SixOf45 << "box" << yellow << none;
    QTest::newRow("web address") << Lottery::SixOf45 << "Label5" << none << blue;
    QTest::newRow("clear caption") << Lottery::SixOf45 << "Label3" << none << black;
    QTest::newRow("EuroJackpot toggle") << Lottery::EuroMillions << "Label6" << red << yellow;
    QTest::newRow("extra numbers' caption") << Lottery::EuroMillions << "Label4" << none << red;
    QTest::newRow("first extra number") << Lottery::EuroMillions << "Text(19)" << yellow << none;
    QTest::newRow("second extra number") << Lottery::EuroMillions << "Text(18)" << yellow << none;
}

void DarkPaletteTest::designedColoursAreShown()
{
    QFETCH(Lottery, lottery);
    QFETCH(QString, control);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    FormFixture f;
    f.showLottery(lottery);
    f.driver.runDraw();
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto* w = f.window.findChild<QWidget*>(control);
    QVERIFY(w && w->isVisible());
    const QImage grab = f.window.grab().toImage();
    QHash<QRgb, int> counts;
    for (const QRect& r : seenPart(f.window, w).intersected(grab.rect()))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ++counts[grab.pixel(x, y) & RGB_MASK];
    QVERIFY(!counts.isEmpty());
    if (background.isValid()) {
        const auto ground = std::max_element(counts.cbegin(), counts.cend());
        QCOMPARE(QColor(ground.key()), background);
    }
    if (text.isValid())
        QVERIFY2(counts.value(text.rgb() & RGB_MASK) > 0, qPrintable(text.name() + QStringLiteral(" not shown")));
}

QTEST_MAIN(DarkPaletteTest)
#include "test_dark_palette.moc"
