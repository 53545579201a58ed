// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/window_dragging.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

class BackgroundDrag : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        auto* background = static_cast<QWidget*>(watched);
        // A press that a control let through reaches the background too: only the bare
        // background moves the window.
        if (press->button() != Qt::LeftButton || background->childAt(press->position().toPoint()))
            return false;
        QWindow* window = background->window()->windowHandle();
        return window && window->startSystemMove();
    }
};

}  // namespace

void letBackgroundMoveWindow(QWidget& background) { background.installEventFilter(new BackgroundDrag(&background)); }
