// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Makes the window of the widget the active window, the one the keys go to, and brings it
// to the front; nothing while it is hidden. On X11 the window manager is asked (with none,
// the X server gives the window the focus); on Windows the program's own window comes to
// the foreground; on Wayland the compositor is asked, and one without the activation
// protocol keeps the keyboard where it is.
void activateWindowOf(QWidget& widget);
