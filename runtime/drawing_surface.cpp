// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/drawing_surface.h"

#include <QPainter>

#include "runtime/twips.h"

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void DrawingSurface::line(QPointF from, QPointF to, QColor color)
{
    segments_.append({QLineF(from, to), color});
    update();
}

void DrawingSurface::cls()
{
    if (segments_.isEmpty())
        return;
    segments_.clear();
    update();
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
