// SPDX-License-Identifier: GPL-3.0-or-later
// Text placed by its ink rather than by font metrics, so that digits and
// words land on whole pixels exactly where they are meant to be.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace pictures {

// Bold or regular font of the given pixel size, fully hinted and with
// greyscale anti-aliasing only (no coloured fringes).
QFont makeFont(const QString& family, int pixelSize, bool bold);

// Bounding box of the pixels the text inks, relative to its baseline origin.
QRect inkRect(const QFont& font, const QString& text);

// The smallest pixel size at which every digit 0..9 inks exactly
// inkHeight rows; 0 if there is none.
int pixelSizeForDigitHeight(const QString& family, bool bold, int inkHeight);

// The largest pixel size up to pixelSize at which the text's ink fits maxInk.
QFont fittingFont(const QString& family, bool bold, int pixelSize, const QString& text, QSize maxInk);

// Baseline origin that centres the text in area: horizontally by its ink,
// vertically by the ink above the baseline (descenders hang below).
QPoint centredOrigin(const QFont& font, const QString& text, const QRect& area);

// Draws the text centred in area with the painter's current transform unset.
void drawCentred(QPainter& painter, const QFont& font, const QString& text, const QRect& area, const QColor& colour);

// Draws the text turned a quarter turn anticlockwise (reading upwards),
// centred on centre.
void drawUpwards(QPainter& painter, const QFont& font, const QString& text, QPoint centre, const QColor& colour);

}  // namespace pictures
