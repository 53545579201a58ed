// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

class QWidget;

// Window coordinates are twips: 15 to a pixel of the pictures (96 dots per inch), at the
// layout scale, which is 1 but where a window would not fit its screen (screen_placement.h).
namespace twips {

inline constexpr int perPixel = 15;

// The scale at which the windows are laid out; set before they are built.
double layoutScale();
void setLayoutScale(double scale);

// A length in pixels of the pictures' own size, at the layout scale.
double scaled(double designPixels);

// Nearest pixel for a twips value, at the layout scale.
int toPixels(int t);
double toPixelsF(double t);
// Twips of the nearest whole picture pixel, so that a length read back from the screen is
// the one the layout gave, not one rounded to the scaled pixels.
int fromPixels(double px);

// Places a widget by a rectangle in twips, and remembers the twips so that reading a
// place back gives the value written, not one rounded to whole pixels.
void place(QWidget* w, const QRect& rectInTwips);
QRect geometry(const QWidget* w);

}  // namespace twips

// Colours are written 0x00BBGGRR: blue in the high byte.
constexpr QRgb rgbFromBgr(quint32 bgr)
{
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
inline QColor colorFromBgr(quint32 bgr) { return QColor(rgbFromBgr(bgr)); }
