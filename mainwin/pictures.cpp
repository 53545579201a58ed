// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/pictures.h"

#include <array>

#include <QGuiApplication>
#include <QPixmapCache>

#include "pictures/ready_picture.h"
#include "runtime/twips.h"

namespace {

// Resource names in the order of layout_table::Artwork.
constexpr std::array<const char*, 13> kNames{
    "",         "ticket_6x45", "ticket_5x36", "ticket_euro", "ticket_mega", "ticket_power", "ball_rus",
    "ball_eur", "ball_amer",   "start",       "start_red",   "clear",       "delete"};
static_assert(kNames.size() == std::size_t(layout_table::Artwork::Delete) + 1);

// The twice-size drawing made smaller, smoothly, to the layout scale on this screen.
QPixmap scaledDown(const QPixmap& twiceSize, qreal devicePixelRatio)
{
    const QSizeF shown = twiceSize.deviceIndependentSize() * twips::layoutScale() * devicePixelRatio;
    QPixmap pixmap = twiceSize.scaled(shown.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace

QPixmap loadPicture(layout_table::Artwork picture)
{
    if (picture == layout_table::Artwork::None)
        return {};
    const qreal ratio = qApp->devicePixelRatio();
    const bool smaller = twips::layoutScale() < 1.0;
    const bool dense = ratio > 1.25 || smaller;
    const QString file =
        QStringLiteral(":/pictures/%1%2.rgb32")
            .arg(QLatin1String(kNames[std::size_t(picture)]), dense ? QStringLiteral("@2x") : QString());
    // The controls that show one picture share it, as Qt shares a picture read from a file.
    const QString key = smaller ? file + QStringLiteral("@%1").arg(twips::layoutScale() * ratio) : file;
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = pictures::readyPixmap(file, dense ? 2.0 : 1.0);
        if (smaller)
            pixmap = scaledDown(pixmap, ratio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}
