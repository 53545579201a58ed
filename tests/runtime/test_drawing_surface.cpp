// SPDX-License-Identifier: GPL-3.0-or-later
// The window's drawing surface repaints only where its lines are drawn or erased: a mark on
// the ticket must not repaint every control of the window.
#include <QLabel>
#include <QTest>

#include "runtime/drawing_surface.h"
#include "runtime/twips.h"

namespace {

// Counts the paints a widget gets.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A window with a label in two corners and the surface over the whole of it.
struct Window {
    Window()
    {
        window.resize(400, 400);
        near.setGeometry(0, 0, 50, 50);
        far.setGeometry(350, 350, 50, 50);
        surface.setGeometry(0, 0, 400, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Draws or erases, and returns whether each label was repainted since.
    template <typename Change>
    std::pair<bool, bool> repaintedBy(Change change)
    {
        QCoreApplication::processEvents();
        PaintCount nearPaints(&near), farPaints(&far);
        change();
        QCoreApplication::processEvents();
        return {nearPaints.paints > 0, farPaints.paints > 0};
    }

    QWidget window;
    QLabel near{&window}, far{&window};
    DrawingSurface surface{&window};
};

// A line from the top left corner, 20 pixels each way.
void drawLine(DrawingSurface& surface)
{
    surface.line({0, 0}, {double(twips::fromPixels(20)), double(twips::fromPixels(20))}, Qt::blue);
}

}  // namespace

class DrawingSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void repaintsOnlyWhereItDraws();
};

void DrawingSurfaceTest::repaintsOnlyWhereItDraws()
{
    Window w;
    QCOMPARE(w.repaintedBy([&] { drawLine(w.surface); }), std::make_pair(true, false));
    QCOMPARE(w.repaintedBy([&] { w.surface.cls(); }), std::make_pair(true, false));
    QCOMPARE(w.repaintedBy([&] { w.surface.cls(); }), std::make_pair(false, false));  // nothing left to erase
}

QTEST_MAIN(DrawingSurfaceTest)
#include "test_drawing_surface.moc"
