#include "runtime/screen_placement.h"

#include <algorithm>

#include <QScreen>
#include <QWidget>

namespace {

// One axis: the start kept where the length fits, pulled back otherwise, never before first.
int placeOnAxis(int designed, int length, int first, int available)
{
    return std::max(first, std::min(designed, first + available - length));
}

}  // namespace

QPoint placeOnScreen(QPoint designed, QSize window, const QRect& available)
{
    return {placeOnAxis(designed.x(), window.width(), available.left(), available.width()),
            placeOnAxis(designed.y(), window.height(), available.top(), available.height())};
}

void placeWindow(QWidget& window, QPoint designed)
{
    const QScreen* screen = window.screen();
    if (!screen) {
        window.move(designed);
        return;
    }
    window.move(placeOnScreen(designed, window.frameGeometry().size(), screen->availableGeometry()));
}
