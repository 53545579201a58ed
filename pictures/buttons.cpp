// SPDX-License-Identifier: GPL-3.0-or-later
// Button faces: a glossy coloured field with a bold word, and the small
// round "clear" button.

#include "pictures.h"
#include "text.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <tuple>

namespace pictures {
namespace {

const QString buttonFamily = QStringLiteral("Liberation Sans");

struct Face {
    QColor light;  // top of the field
    QColor dark;   // bottom of the field
    QString text;
    QColor textColour;
    int pixelSize;  // of the text at scale 1, reduced if it does not fit
    int textWidth;  // room for the text's ink at scale 1
};

QImage drawFace(QSize size, const Face& face, int scale)
{
    QImage image(size * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    const QRect all = image.rect();

    QLinearGradient field(0, 0, 0, all.height());
    field.setColorAt(0.0, face.light);
    field.setColorAt(0.48, face.light.darker(108));
    field.setColorAt(0.52, face.dark.lighter(108));
    field.setColorAt(1.0, face.dark);
    painter.fillRect(all, field);

    // Bevel: a light line along the top, a dark one along the bottom. The
    // sides carry none because the button may cut them off.
    painter.fillRect(QRect(0, 0, all.width(), scale), face.light.lighter(125));
    painter.fillRect(QRect(0, all.height() - scale, all.width(), scale), face.dark.darker(140));

    const QFont font = fittingFont(buttonFamily, true, face.pixelSize * scale, face.text,
                                   QSize(face.textWidth * scale, all.height() - 6 * scale));
    drawCentred(painter, font, face.text, all, face.textColour);
    return image;
}

QImage drawClear(int scale)
{
    QImage image(QSize(23, 23) * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    const QPointF centre(11.5, 11.5);

    QRadialGradient ring(centre, 11.0, centre + QPointF(-3.5, -4.0));
    ring.setColorAt(0.0, QColor(0xff, 0x6a, 0x55));
    ring.setColorAt(1.0, QColor(0xb3, 0x12, 0x0c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring);
    painter.drawEllipse(centre, 11.0, 11.0);

    QRadialGradient disc(centre, 8.2, centre + QPointF(-2.5, -3.0));
    disc.setColorAt(0.0, QColor(0xff, 0xf7, 0x9a));
    disc.setColorAt(0.6, QColor(0xff, 0xd8, 0x1a));
    disc.setColorAt(1.0, QColor(0xe8, 0xb0, 0x00));
    painter.setBrush(disc);
    painter.drawEllipse(centre, 8.2, 8.2);
    return image;
}

}  // namespace

// The captions of the captioned buttons in each language the program speaks, and the
// suffix of their pictures' names.
struct Captions {
    QString suffix;
    QString start;
    QString remove;
};

std::vector<Picture> buttons()
{
    std::vector<Picture> all;
    for (const Captions& captions :
         {Captions{QString(), QStringLiteral("Запустить"), QStringLiteral("Удалить варианты")},
          Captions{QStringLiteral("_en"), QStringLiteral("Start"), QStringLiteral("Delete variants")}}) {
        const Face start{QColor(0x7c, 0xdc, 0x6a), QColor(0x2f, 0x9a, 0x2a), captions.start, Qt::black, 20, 110};
        const Face startRed{QColor(0xf2, 0x6a, 0x5e), QColor(0xb8, 0x1d, 0x18), captions.start, Qt::black,
                            start.pixelSize,          start.textWidth};
        const Face remove{QColor(0xe8, 0x4a, 0x40), QColor(0xa8, 0x14, 0x10), captions.remove, Qt::white, 15, 139};
        for (const auto& [name, size, face] : {std::tuple{QStringLiteral("start"), QSize(168, 39), start},
                                               std::tuple{QStringLiteral("start_red"), QSize(168, 39), startRed},
                                               std::tuple{QStringLiteral("delete"), QSize(153, 24), remove}})
            all.push_back({name + captions.suffix, size,
                           // Copied by name: clang 14 cannot capture a structured binding itself.
                           [size = size, face = face](int scale) { return drawFace(size, face, scale); }});
    }
    all.push_back({QStringLiteral("clear"), {23, 23}, drawClear});
    return all;
}

}  // namespace pictures
