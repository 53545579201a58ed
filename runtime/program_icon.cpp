// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/program_icon.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <iterator>

#include "pictures/ready_picture.h"

namespace {

struct IconPicture {
    int pixels;
    const char* resource;
};

// Named rather than listed: listing the folder by a pattern would compile that pattern,
// which loads and runs the regular expression compiler at start-up. The 48 pixels of
// icon@2x are taken as pixels too.
constexpr IconPicture kPictures[] = {
    {24, ":/pictures/icon.argb32"}, {48, ":/pictures/icon@2x.argb32"}, {256, ":/pictures/icon_256.argb32"}};

// The smallest picture that fills the size, or the largest there is.
const IconPicture& pictureFor(const QSize& size)
{
    for (const IconPicture& picture : kPictures)
        if (picture.pixels >= size.width() && picture.pixels >= size.height())
            return picture;
    return std::end(kPictures)[-1];
}

QSize shownSize(const QSize& size)
{
    const int pixels = pictureFor(size).pixels;
    const QSize picture(pixels, pixels);
    return picture.boundedTo(size) == picture ? picture : picture.scaled(size, Qt::KeepAspectRatio);
}

// Reads a picture each time one is asked for and keeps none: the desktop takes the icon as
// each window is made, and the pictures (270 KB) would otherwise stay for the whole run.
class StoredIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new StoredIconEngine; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const IconPicture& picture : kPictures)
            sizes.append(QSize(picture.pixels, picture.pixels));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return shownSize(size); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap shown = pictures::readyPixmap(QString::fromLatin1(pictureFor(size).resource), 1.0);
        if (shown.size() != shownSize(size))
            shown = shown.scaled(shownSize(size), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Normal)
            return shown;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, shown, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }
};

}  // namespace

QIcon programIcon() { return QIcon(new StoredIconEngine); }
