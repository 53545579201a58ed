// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

#include "mainwin/layout_table.h"

// A picture of the main window from the embedded resources: the twice-size drawing on
// screens of high pixel density, so that nothing is blurred there, and made smaller from it
// at a layout scale below 1.
QPixmap loadPicture(layout_table::Artwork picture);
