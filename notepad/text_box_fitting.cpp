// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/text_box_fitting.h"

#include <algorithm>

#include <QMenuBar>

#include "notepad/frm_medit.h"
#include "runtime/twips.h"
#include "runtime/window_frame.h"

namespace {

constexpr QSize kMarginsTwips(100, 800);

// The room is raised to 0 first because std::clamp needs an upper bound no lower than its lower
// one; a negative length gives 0.
int fitted(int length, int room) { return std::clamp(length, 0, std::max(room, 0)); }

QSize inTwips(QSize pixels) { return {twips::fromPixels(pixels.width()), twips::fromPixels(pixels.height())}; }

}  // namespace

QSize fittedTextBoxSize(QSize outerTwips, QSize roomTwips)
{
    // For an outer size of 6000 by 5000 and a room of 5800 by 4300, wanted is 5900 by 4200 and the
    // result 5800 by 4200: the room limits the width, the margin the height.
    const QSize wanted = outerTwips - kMarginsTwips;
    return {fitted(wanted.width(), roomTwips.width()), fitted(wanted.height(), roomTwips.height())};
}

void frmMEdit::Form_Resize()
{
    // The room from the window's own size: the inner area may not have followed it yet.
    const QSize room(width(), height() - menuBar()->height());
    const QSize size = fittedTextBoxSize(inTwips(this->size().grownBy(currentFrame(*this))), inTwips(room));
    Text1.setTop(0);
    Text1.setLeft(0);
    Text1.setWidth(size.width());
    Text1.setHeight(size.height());
}
