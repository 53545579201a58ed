// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/window_activation.h"

#include <QWidget>

// Activates the top-level window holding the widget, if it is visible.
void activateWindowOf(QWidget& widget)
{
    QWidget* window = widget.window();
    if (window->isVisible())
        window->activateWindow();
}
