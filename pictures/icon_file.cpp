// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_file.h"

#include <QBuffer>
#include <QDataStream>

namespace pictures {

// Encodes every image to PNG in memory first, because the directory entries come before the
// picture data and must state each PNG's byte length and file offset.
QByteArray iconFile(const std::vector<QImage>& images)
{
    std::vector<QByteArray> pngs;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pngs.push_back(png);
    }

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    constexpr quint16 kIconType = 1;
    constexpr int kHeaderBytes = 6;
    constexpr int kEntryBytes = 16;
    out << quint16(0) << kIconType << quint16(images.size());
    // Picture data starts right after the directory: with five images the first PNG lies at 6 + 16
    // * 5 = 86, and each later one begins where its predecessor ends.
    quint32 offset = kHeaderBytes + kEntryBytes * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A side of 256 pixels is written as 0.
        out << quint8(images[i].width() & 0xff) << quint8(images[i].height() & 0xff);
        out << quint8(0) << quint8(0);     // no palette, reserved
        out << quint16(1) << quint16(32);  // colour planes, bits a pixel
        out << quint32(pngs[i].size()) << offset;
        offset += quint32(pngs[i].size());
    }
    // Same order as the entries and no padding, or the offsets would miss. writeRawData adds no
    // length prefix, as << would.
    for (const QByteArray& png : pngs)
        out.writeRawData(png.constData(), int(png.size()));
    return file;
}

}  // namespace pictures
