// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows laid out at a scale below 1, as on a screen too small for them at the
// desktop's scale: which scale fits, and that every place, size, font, picture and cross
// follows it while the handles still read the designed twips.
#include <cmath>

#include <QMenuBar>
#include <QTest>

#include "mainwin/fonts.h"
#include "mainwin/layout_table.h"
#include "notepad/frm_medit.h"
#include "runtime/picture_label.h"
#include "runtime/screen_placement.h"
#include "runtime/twips.h"
#include "support/form_fixture.h"
#include "ticket/ticket_grids.h"

namespace {

// The layout scale for one test; every other test runs at 1.
struct ScaleForTest {
    explicit ScaleForTest(double scale) { twips::setLayoutScale(scale); }
    ~ScaleForTest() { twips::setLayoutScale(1.0); }
};

int scaledPixels(int twipsValue, double scale) { return int(std::lround(twipsValue * scale / 15.0)); }

bool isBlue(QRgb p) { return qBlue(p) > 180 && qRed(p) < 90 && qGreen(p) < 90; }
bool isDark(QRgb p) { return qGray(p) < 100; }

ControlHandle& handleOf(Form1Module& m, const layout_table::ControlRow& row)
{
    return std::visit(
        [&m](auto member) -> ControlHandle& {
            if constexpr (std::is_same_v<decltype(member), layout_table::Tx>)
                return m.Text(member.index);
            else
                return m.*member;
        },
        row.binding);
}

}  // namespace

class ScaledLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutes(); }
    void fittingScale_data();
    void fittingScale();
    void controlsFollowTheScale_data();
    void controlsFollowTheScale();
    void copiedPictureReadsItsDesignedSize();
    void crossesStayOnTheirCells_data();
    void crossesStayOnTheirCells();
    void notepadFollowsTheScale();
};

void ScaledLayoutTest::fittingScale_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("scale");
    // The main window's inner area at scale 1, below a menu bar of 20 pixels.
    QTest::newRow("the design fits") << QSize(1024, 768) << 1.0;
    QTest::newRow("exactly as high as the window") << QSize(1024, 654) << 1.0;
    QTest::newRow("1366 x 768 at 125 %") << QSize(1092, 614) << 594.0 / 634;
    QTest::newRow("1366 x 768 at 200 %") << QSize(683, 384) << 364.0 / 634;
    QTest::newRow("1024 x 600 less a panel of 30") << QSize(1024, 570) << 550.0 / 634;
    QTest::newRow("narrower than high") << QSize(319, 768) << 0.5;
    QTest::newRow("smaller than a quarter, or than the menu bar") << QSize(1024, 10) << 0.25;
}

void ScaledLayoutTest::fittingScale()
{
    QFETCH(QSize, available);
    QFETCH(double, scale);
    QCOMPARE(::fittingScale(QSize(638, 634), QSize(0, 20), available), scale);
}

void ScaledLayoutTest::controlsFollowTheScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("0.6") << 0.6;
    QTest::newRow("0.915") << 0.915;
}

// Each control stands at its twips times the scale, in pixels, with its font made as much
// smaller, and its handle still reads the designed place; the window is its inner area at
// the scale below the menu bar.
void ScaledLayoutTest::controlsFollowTheScale()
{
    QFETCH(double, scale);
    const ScaleForTest scaled(scale);
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCOMPARE(f.window.centralWidget()->size(), QSize(scaledPixels(9570, scale), scaledPixels(9510, scale)));
    QCOMPARE(f.window.height(), f.window.menuBar()->height() + scaledPixels(9510, scale));
    for (const layout_table::ControlRow& row : layout_table::controls()) {
        ControlHandle& handle = handleOf(f.m, row);
        const QWidget* w = handle.widget();
        QCOMPARE(w->geometry(), QRect(scaledPixels(row.left, scale), scaledPixels(row.top, scale),
                                      scaledPixels(row.width, scale), scaledPixels(row.height, scale)));
        QCOMPARE(QRect(handle.left(), handle.top(), handle.width(), handle.height()),
                 QRect(row.left, row.top, row.width, row.height));
        if (row.look.points > 0)
            QCOMPARE(w->font().pixelSize(), qRound(row.look.points * 4 / 3 * scale));
    }
    // The shown pictures are the drawings made smaller, each as large as its control.
    for (int k : {2, 6, 11}) {
        const QPixmap picture = f.m.Image(k).picture();
        const QSizeF shown = picture.deviceIndependentSize();
        const QSize control = f.m.Image(k).widget()->size();
        QVERIFY2(std::abs(shown.width() - control.width()) <= 1 && std::abs(shown.height() - control.height()) <= 1,
                 qPrintable(QStringLiteral("Image%1").arg(k)));
    }
}

// A layout copies the American ball (67 x 66 pixels of the design) into the ball row: the
// balls take its size, which their handles read in the design's twips, at a scale where the
// screen still has a pixel for each of the design's.
void ScaledLayoutTest::copiedPictureReadsItsDesignedSize()
{
    const ScaleForTest scaled(0.915);
    FormFixture f;
    f.window.layouts().Bil5_59();
    QCOMPARE(QSize(f.m.Image6.width(), f.m.Image6.height()), QSize(67 * 15, 66 * 15));
    QCOMPARE(f.m.Image6.widget()->size(), QSize(qRound(67 * 0.915), qRound(66 * 0.915)));
}

void ScaledLayoutTest::crossesStayOnTheirCells_data() { controlsFollowTheScale_data(); }

// On a grab of the real window after a draw: each drawn number's cell has blue at its
// cross's centre and the ticket's black grid lines at its edges, both where the scale puts
// them; the other cells have no blue.
void ScaledLayoutTest::crossesStayOnTheirCells()
{
    QFETCH(double, scale);
    const ScaleForTest scaled(scale);
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.runDraw();
    const QList<int> drawn = f.mainNumbers();
    const QImage grab = f.window.centralWidget()->grab().toImage();
    for (int n = 1; n <= 45; ++n) {
        const Cross cross = *crossOf(kTicketA, qint16(n));
        const QPointF centre((cross.falling.x1 + cross.falling.x2) / 2, (cross.falling.y1 + cross.falling.y2) / 2);
        const QPoint at = (centre * scale / 15.0).toPoint();
        QVERIFY2(isBlue(grab.pixel(at)) == drawn.contains(n), qPrintable(QString::number(n)));
    }
    // The grid lines of the 6 из 45 ticket (at 0, 0), in its own pixels, across its first row.
    const int row = qRound((70 + 105) / 2 * scale);
    for (int x : {100, 139, 177, 215, 253, 292, 330}) {
        const int px = qRound((x + 1) * scale);
        const bool line =
            isDark(grab.pixel(px - 1, row)) || isDark(grab.pixel(px, row)) || isDark(grab.pixel(px + 1, row));
        QVERIFY2(line, qPrintable(QString::number(x)));
    }
    QVERIFY(!isDark(grab.pixel(qRound(106 * scale), row)));
}

// The notepad's inner area follows the scale of the main window, so that the two still
// stand side by side, but not below the width of its menu bar, which keeps the desktop's
// font: every menu title stays in view.
void ScaledLayoutTest::notepadFollowsTheScale()
{
    const double scale = 0.6;
    const ScaleForTest scaled(scale);
    ScriptedRuntime rt;
    NotepadDocument document;
    frmMEdit notepad(rt, document);
    notepad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notepad));
    QCOMPARE(notepad.height() - notepad.menuBar()->height(), scaledPixels(9480, scale));
    QCOMPARE(notepad.width(), std::max(scaledPixels(3435, scale), notepad.menuBar()->sizeHint().width()));
    for (QAction* title : notepad.menuBar()->actions()) {
        const QRect at = notepad.menuBar()->actionGeometry(title);
        QVERIFY2(!at.isEmpty() && notepad.menuBar()->rect().contains(at), qPrintable(title->text()));
    }
}

QTEST_MAIN(ScaledLayoutTest)
#include "test_scaled_layout.moc"
