// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Decimal text of a 16-bit integer, with no leading space.
QString Str(qint16 value);

// The number that a text starts with: leading blanks skipped, then an optional sign,
// digits, a decimal point and an exponent as far as they go; 0 when the text starts
// with no number. A value too large for a double gives the largest double of its sign.
double Val(const QString& text);
