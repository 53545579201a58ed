// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// One number of a draw with bound T: floor(r * (T - 1) + 1). For 0 <= r < 1 every value
// 1..T-1 is equally likely and T itself never comes out.
qint16 drawNumber(float r, qint16 top);
