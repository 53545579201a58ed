// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/drawing_surface.h"

#include <cmath>

#include <QPainter>

#include "runtime/twips.h"

namespace {

// The pixels that a line painted in the window's pen may touch: its bounding rectangle, grown
// by half the pen's width and a pixel of antialiasing on each side, so that drawing or erasing
// it repaints only the controls there and not the whole window.
QRect pixelsCovered(const QLineF& line)
{
    const QRectF bounds = QRectF(QPointF(twips::toPixelsF(line.x1()), twips::toPixelsF(line.y1())),
                                 QPointF(twips::toPixelsF(line.x2()), twips::toPixelsF(line.y2())))
                              .normalized();
    const int margin = int(std::ceil(twips::scaled(DrawingSurface::drawWidth) / 2)) + 2;
    return bounds.toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

}  // namespace

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void DrawingSurface::line(QPointF from, QPointF to, QColor color)
{
    segments_.append({QLineF(from, to), color});
    update(pixelsCovered(segments_.last().twips));
}

void DrawingSurface::cls()
{
    if (segments_.isEmpty())
        return;
    QRegion covered;
    for (const Segment& s : segments_)
        covered += pixelsCovered(s.twips);
    segments_.clear();
    update(covered);
    emit cleared();
}

void DrawingSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Segment& s : segments_) {
        painter.setPen(QPen(s.color, twips::scaled(drawWidth), Qt::SolidLine, Qt::FlatCap));
        const QLineF& t = s.twips;
        painter.drawLine(QLineF(twips::toPixelsF(t.x1()), twips::toPixelsF(t.y1()), twips::toPixelsF(t.x2()),
                                twips::toPixelsF(t.y2())));
    }
}
