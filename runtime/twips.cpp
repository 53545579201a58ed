// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/twips.h"

#include <cmath>

#include <QVariant>
#include <QWidget>

namespace twips {

namespace {
constexpr const char* kGeometryProperty = "twipsGeometry";
double layoutScale_ = 1.0;
}  // namespace

double layoutScale() { return layoutScale_; }
void setLayoutScale(double scale) { layoutScale_ = scale; }

double scaled(double designPixels) { return designPixels * layoutScale_; }

int toPixels(int t) { return int(std::lround(toPixelsF(t))); }
double toPixelsF(double t) { return scaled(t / perPixel); }
// At scale 0.8, 1500 twips are 80 screen pixels; back, 80 / 0.8 = 100 picture pixels, times 15 =
// 1500.
int fromPixels(double px) { return int(std::lround(px / layoutScale_)) * perPixel; }

void place(QWidget* w, const QRect& r)
{
    // Stored before the move, so that a handler of the move or resize already reads the new twips.
    w->setProperty(kGeometryProperty, r);
    w->setGeometry(toPixels(r.x()), toPixels(r.y()), toPixels(r.width()), toPixels(r.height()));
}

QRect geometry(const QWidget* w)
{
    const QVariant stored = w->property(kGeometryProperty);
    const QRect px = w->geometry();
    // 100 twips stand at pixel 7, which alone would read back as 105; the stored value gives 100.
    // A widget moved by other means, or a changed scale, fails the comparison.
    if (stored.isValid()) {
        const QRect r = stored.toRect();
        // Trust the stored twips only while the widget still stands where they put it.
        if (toPixels(r.x()) == px.x() && toPixels(r.y()) == px.y() && toPixels(r.width()) == px.width()
            && toPixels(r.height()) == px.height())
            return r;
    }
    return QRect(fromPixels(px.x()), fromPixels(px.y()), fromPixels(px.width()), fromPixels(px.height()));
}

}  // namespace twips
