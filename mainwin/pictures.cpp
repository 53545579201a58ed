// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/pictures.h"

#include <array>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmapCache>

#include "pictures/ready_picture.h"
#include "runtime/twips.h"

namespace {

// Resource names in the order of layout_table::Artwork. The pictures that carry a caption
// are drawn in each language; their names are translated to the name of the picture in
// the language the program speaks.
// clang-format off
constexpr std::array<const char*, 13> kNames{
    "", "ticket_6x45", "ticket_5x36", "ticket_euro", "ticket_mega", "ticket_power", "ball_rus", "ball_eur",
    "ball_amer",
    //: the start button's picture, drawn with its caption
    QT_TRANSLATE_NOOP("Form1", "start"),
    //: the start button's picture while a draw runs, drawn with its caption
    QT_TRANSLATE_NOOP("Form1", "start_red"),
    "clear",
    //: the delete button's picture, drawn with its caption
    QT_TRANSLATE_NOOP("Form1", "delete")};
// clang-format on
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
    const QString file = QStringLiteral(":/pictures/%1%2.rgb32")
                             .arg(QCoreApplication::translate("Form1", kNames[std::size_t(picture)]),
                                  dense ? QStringLiteral("@2x") : QString());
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
