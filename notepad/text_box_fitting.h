// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// The size of the notepad's text box, in twips, for a window of the given outer size
// (border, caption and menu bar included): 100 twips narrower and 800 lower, never
// negative and never beyond the room inside the window below the menu bar, so that both
// scroll bars stay in view.
QSize fittedTextBoxSize(QSize outerTwips, QSize roomTwips);
