// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QIcon;

// The program's icon for its windows: every picture of it that the program embeds
// (:/pictures/icon*.argb32), each at its own pixel size, so that the desktop is given every
// size there is rather than one picture to scale.
QIcon programIcon();
