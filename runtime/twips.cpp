// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/twips.h"

#include <QVariant>
#include <QWidget>

namespace twips {

namespace {
constexpr const char* kGeometryProperty = "twipsGeometry";
}

void place(QWidget* w, const QRect& r)
{
    w->setProperty(kGeometryProperty, r);
    w->setGeometry(toPixels(r.x()), toPixels(r.y()), toPixels(r.width()), toPixels(r.height()));
}

QRect geometry(const QWidget* w)
{
    const QVariant stored = w->property(kGeometryProperty);
    const QRect px = w->geometry();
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
