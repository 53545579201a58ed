// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A press on the background itself (not on a control standing on it) and a drag move the
// background's window, through the desktop's own move: the window needs no title bar.
void letBackgroundMoveWindow(QWidget& background);
