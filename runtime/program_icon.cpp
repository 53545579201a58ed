// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/program_icon.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>

QIcon programIcon()
{
    QIcon icon;
    const QDir pictures(QStringLiteral(":/pictures"));
    for (const QString& name : pictures.entryList({QStringLiteral("icon*.png")}, QDir::Files)) {
        // Read as plain pixels: a name ending in @2x would otherwise make the 48-pixel
        // picture a 24-pixel one at twice the density, and the desktop would get 24 twice.
        QImage image(pictures.filePath(name));
        image.setDevicePixelRatio(1);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
