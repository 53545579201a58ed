#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the given size stands on a screen's available area: at its designed
// corner when the whole window fits there, otherwise moved just enough to fit; a window
// larger than the area keeps its top-left corner in view.
QPoint placeOnScreen(QPoint designed, QSize window, const QRect& available);

// Moves a top-level window to its designed corner (in pixels), kept on its screen as above.
void placeWindow(QWidget& window, QPoint designed);
