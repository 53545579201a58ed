// SPDX-License-Identifier: GPL-3.0-or-later
#include "ready_picture.h"

#include <cstring>
#include <memory>

#include <QResource>
#include <QtEndian>

namespace pictures {

namespace {

constexpr qsizetype kHeaderBytes = 2 * sizeof(quint32);

void appendLittleEndian(QByteArray& bytes, quint32 value)
{
    const quint32 stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

QImage::Format storedFormat(bool transparent) { return transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32; }

}  // namespace

QString readySuffix(const QImage& image)
{
    return image.hasAlphaChannel() ? QStringLiteral("argb32") : QStringLiteral("rgb32");
}

QByteArray readyBytes(const QImage& image)
{
    const QImage rgb = image.convertToFormat(storedFormat(image.hasAlphaChannel()));
    QByteArray bytes;
    bytes.reserve(kHeaderBytes + qsizetype(rgb.width()) * rgb.height() * 4);
    appendLittleEndian(bytes, quint32(rgb.width()));
    appendLittleEndian(bytes, quint32(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            appendLittleEndian(bytes, line[x]);
    }
    return bytes;
}

QPixmap readyPixmap(const QString& resource, qreal devicePixelRatio)
{
    // The image shows the bytes in place; they live as long as the image does.
    auto bytes = std::make_unique<QByteArray>(QResource(resource).uncompressedData());
    if (bytes->size() < kHeaderBytes)
        return {};
    // Our own copy from here on (the resource's bytes are read-only), aligned for the pixels.
    char* data = bytes->data();
    quint32 size[2];
    std::memcpy(size, data, sizeof size);
    const qint64 width = qFromLittleEndian(size[0]), height = qFromLittleEndian(size[1]);
    if (width == 0 || height == 0 || width > 0x7fff || height > 0x7fff
        || bytes->size() != kHeaderBytes + width * height * 4)
        return {};
    uchar* pixels = reinterpret_cast<uchar*>(data + kHeaderBytes);
    qFromLittleEndian<quint32>(pixels, width * height, pixels);  // nothing to do on little-endian machines
    const bool transparent = resource.endsWith(QStringLiteral(".argb32"));
    QImage image(
        pixels, int(width), int(height), int(width * 4), storedFormat(transparent),
        [](void* owner) { delete static_cast<QByteArray*>(owner); }, bytes.get());
    bytes.release();
    image.setDevicePixelRatio(devicePixelRatio);
    // A transparent picture is the icon, which goes to the desktop in the stored form: the
    // pixmap keeps it rather than a premultiplied copy that would be turned back for it.
    return QPixmap::fromImage(std::move(image), transparent ? Qt::NoFormatConversion : Qt::AutoColor);
}

}  // namespace pictures
