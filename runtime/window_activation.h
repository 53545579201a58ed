// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Makes the window of the widget the active window, the one the keys go to; nothing while it
// is hidden. Its place in the stack of windows is the desktop's to choose, so that a window
// just brought up beside it (the notepad after an export) stays in view. On X11 the window
// manager is asked (with none, the X server gives the window the focus); on Windows the
// program's own window becomes the foreground window; on Wayland the compositor is asked,
// and one without the activation protocol (Weston) keeps the keyboard where it is.
void activateWindowOf(QWidget& widget);
