// SPDX-License-Identifier: GPL-3.0-or-later
#include "text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace pictures {

// Measures text by rendering it and scanning the pixels, then picks font sizes and positions from
// the box found. The size searches build a candidate font for each size and measure it, so their
// cost grows with the sizes tried. The placing functions measure the given font again and keep no
// state between calls. The measured box is in untransformed pixels, so areas and centres must be
// given in device pixels, already multiplied by any scale.
QFont makeFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    return font;
}

QRect inkRect(const QFont& font, const QString& text)
{
    // Render on a transparent scratch image with generous room around the
    // origin and collect every pixel with any coverage.
    const QFontMetrics metrics(font);
    const int pad = font.pixelSize() + 4;
    const QPoint origin(pad, pad + metrics.ascent());
    QImage scratch(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad,
                   QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(origin, text);
    }
    QRect ink;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // From scratch coordinates to baseline ones: ink above the baseline gets a negative top. Text
    // without ink gives a box of width and height 0.
    return ink.translated(-origin);
}

int pixelSizeForDigitHeight(const QString& family, bool bold, int inkHeight)
{
    for (int size = inkHeight; size <= 3 * inkHeight; ++size) {
        const QFont font = makeFont(family, size, bold);
        bool allMatch = true;
        // One digit of another height rejects the size, and the loop stops at the first such
        // digit.
        for (char digit = '0'; digit <= '9' && allMatch; ++digit)
            allMatch = inkRect(font, QString(QChar(digit))).height() == inkHeight;
        if (allMatch)
            return size;
    }
    return 0;
}

QFont fittingFont(const QString& family, bool bold, int pixelSize, const QString& text, QSize maxInk)
{
    for (int size = pixelSize; size > 1; --size) {
        const QFont font = makeFont(family, size, bold);
        const QRect ink = inkRect(font, text);
        if (ink.width() <= maxInk.width() && ink.height() <= maxInk.height())
            return font;
    }
    // Size 1 is the fallback and is not measured, so its ink may still exceed maxInk.
    return makeFont(family, 1, bold);
}

QPoint centredOrigin(const QFont& font, const QString& text, const QRect& area)
{
    const QRect ink = inkRect(font, text);
    const int aboveBaseline = -ink.top();
    // Subtracting ink.left() cancels the gap between the origin and the first inked column.
    const int x = area.left() + (area.width() - ink.width()) / 2 - ink.left();
    // With area top 0, height 39 and ink.top() -15, y is 12 + 15 = 27: the ink above the baseline
    // fills rows 12 to 26, leaving 12 rows free on either side.
    const int y = area.top() + (area.height() - aboveBaseline) / 2 + aboveBaseline;
    return {x, y};
}

void drawCentred(QPainter& painter, const QFont& font, const QString& text, const QRect& area, const QColor& colour)
{
    painter.save();
    painter.resetTransform();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(centredOrigin(font, text, area), text);
    painter.restore();
}

void drawUpwards(QPainter& painter, const QFont& font, const QString& text, QPoint centre, const QColor& colour)
{
    // Turned anticlockwise, the text's (u, v) lands at (origin.x + v, origin.y - u).
    const QRect ink = inkRect(font, text);
    // Ink with left 1, top -10, width 40 and height 10 around centre (50, 50) gives origin (55,
    // 71), so it spans x 45 to 55 and y 30 to 70.
    const QPoint origin(centre.x() - ink.top() - ink.height() / 2, centre.y() + ink.left() + ink.width() / 2);
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(origin);
    painter.rotate(-90);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPoint(0, 0), text);
    painter.restore();
}

}  // namespace pictures
