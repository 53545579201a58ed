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

// The largest layout scale, at most 1 and at least 1/4, at which a window fits the
// available area: `scalable` is the part of its size that follows the scale (its inner area
// at scale 1), `fixed` the part that does not (its menu bar, its frame).
double fittingScale(QSize scalable, QSize fixed, QSize available);

// Sets the layout scale (twips.h) to the one at which the window fits the available area of
// the primary screen, where the windows first show. On the offscreen platform, which tests
// and benchmarks run on and which shows nothing to anyone, the scale stays as it is.
void fitLayoutScaleToScreen(QSize scalable, QSize fixed);

// Moves a top-level window's inner part to its designed corner (in pixels), kept on its
// screen as above; and once more when the window manager has framed it, as only then is
// the frame's size known. A window the user may resize, and which with its frame is larger
// than the available area, is made as small as the area.
void placeWindow(QWidget& window, QPoint designed);
