// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draw_number.h"

#include <cmath>

// Scales r to a number: r 0.5 and top 46 give 23.
qint16 drawNumber(float r, qint16 top)
{
    const qint16 span = qint16(top - 1);
    return qint16(std::floor(double(r) * double(span) + 1.0));
}
