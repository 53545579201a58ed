// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/screen_placement.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "runtime/twips.h"

namespace {

// One axis: the start kept where the length fits, pulled back otherwise, never before first.
int placeOnAxis(int designed, int length, int first, int available)
{
    return std::max(first, std::min(designed, first + available - length));
}

QMargins frameOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// The screen's available area. At a fractional device pixel ratio a window's edges round
// to device pixels either way, so one pixel at its right and bottom is kept spare: a window
// that fits the rest cannot round into the area's last row or column.
QRect usableArea(const QScreen& screen)
{
    const qreal ratio = screen.devicePixelRatio();
    const int spare = ratio == std::floor(ratio) ? 0 : 1;
    return screen.availableGeometry().adjusted(0, 0, -spare, -spare);
}

bool userMayResize(const QWidget& window) { return window.minimumSize() != window.maximumSize(); }

// A resizable window larger than the area, frame included, shrunk to it.
void shrinkToArea(QWidget& window, QMargins frame, const QRect& available)
{
    const QSize room = available.size().shrunkBy(frame);
    if (userMayResize(window) && (window.width() > room.width() || window.height() > room.height()))
        window.resize(window.size().boundedTo(room));
}

void placeNow(QWidget& window, QPoint designed)
{
    const QMargins frame = frameOf(window);
    const QScreen* screen = window.screen();
    if (screen)
        shrinkToArea(window, frame, usableArea(*screen));
    const QPoint inner = screen ? placeOnScreen(designed, window.size(), frame, usableArea(*screen)) : designed;
    // The window's own place, without its frame; before the window exists, a widget's
    // position is its inside's too.
    if (QWindow* handle = window.windowHandle())
        handle->setPosition(inner);
    else
        window.move(inner);
}

// Places the window again at its first event after the frame is known (the window
// manager's notice of it comes with no event of its own), then goes.
class PlaceOnceFramed : public QObject {
public:
    PlaceOnceFramed(QWidget& window, QPoint designed) : QObject(&window), window_(window), designed_(designed)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent*) override
    {
        if (!frameOf(window_).isNull()) {
            window_.removeEventFilter(this);
            placeNow(window_, designed_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    QPoint designed_;
};

}  // namespace

QPoint placeOnScreen(QPoint designed, QSize window, QMargins frame, const QRect& available)
{
    const QSize framed = window.grownBy(frame);
    return {
        placeOnAxis(designed.x() - frame.left(), framed.width(), available.left(), available.width()) + frame.left(),
        placeOnAxis(designed.y() - frame.top(), framed.height(), available.top(), available.height()) + frame.top()};
}

double fittingScale(QSize scalable, QSize fixed, QSize available)
{
    // Below a quarter no text could be read: a screen smaller than that shows part of the
    // window, which it can be moved to show the rest of.
    constexpr double kSmallest = 0.25;
    const QSize room = available - fixed;
    const double fits = std::min(double(room.width()) / scalable.width(), double(room.height()) / scalable.height());
    return std::clamp(fits, kSmallest, 1.0);
}

void fitLayoutScaleToScreen(QSize scalable, QSize fixed)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && QGuiApplication::platformName() != QLatin1String("offscreen"))
        twips::setLayoutScale(fittingScale(scalable, fixed, usableArea(*screen).size()));
}

void placeWindow(QWidget& window, QPoint designed)
{
    placeNow(window, designed);
    if (frameOf(window).isNull() && !window.windowFlags().testFlag(Qt::FramelessWindowHint))
        new PlaceOnceFramed(window, designed);
}
