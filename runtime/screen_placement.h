// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's inner part (its size without the frame) stands on a screen's available
// area: at its designed corner when the whole window, frame included, fits there; otherwise
// moved just enough for the framed window to fit; a window larger than the area keeps the
// top-left corner of its frame in view.
QPoint placeOnScreen(QPoint designed, QSize window, QMargins frame, const QRect& available);

// Moves a top-level window's inner part to its designed corner (in pixels), kept on its
// screen as above; and once more when the window manager has framed it, as only then is
// the frame's size known.
void placeWindow(QWidget& window, QPoint designed);
