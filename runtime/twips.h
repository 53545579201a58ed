// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

class QWidget;

// Window coordinates are twips: 15 to a pixel of the pictures (96 dots per inch).
namespace twips {

inline constexpr int perPixel = 15;

// Nearest pixel for a non-negative twips value.
constexpr int toPixels(int t) { return (t + perPixel / 2) / perPixel; }
constexpr double toPixelsF(double t) { return t / perPixel; }
constexpr int fromPixels(int px) { return px * perPixel; }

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
