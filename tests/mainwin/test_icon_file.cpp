// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the Windows icon file against the icon pictures it is made of: a valid .ico
// directory, each entry's PNG inside the file, at its size, and the same pixels as the
// program's own icon pictures where there is one of that size.

#include <QFile>
#include <QImage>
#include <QTest>

#include <iterator>

namespace {

quint32 littleEndian(const QByteArray& bytes, qsizetype at, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// The pixels alone: an @2x picture loads with a device pixel ratio of 2.
QImage pixels(const QImage& image)
{
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    argb.setDevicePixelRatio(1);
    return argb;
}

}  // namespace

class IconFileTest : public QObject {
    Q_OBJECT

private slots:
    void holdsTheIconAtEachSize();
};

void IconFileTest::holdsTheIconAtEachSize()
{
    QFile file(QStringLiteral(":/icon.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    QVERIFY(ico.size() > 6);
    QCOMPARE(littleEndian(ico, 0, 2), 0u);  // reserved
    QCOMPARE(littleEndian(ico, 2, 2), 1u);  // an icon, not a cursor

    const struct {
        int pixels;
        const char* picture;  // the program's picture of that size, if it has one
    } kSizes[] = {{16, nullptr},
                  {24, ":/pictures/icon.png"},
                  {32, nullptr},
                  {48, ":/pictures/icon@2x.png"},
                  {256, ":/icon_256.png"}};
    QCOMPARE(littleEndian(ico, 4, 2), quint32(std::size(kSizes)));
    for (std::size_t i = 0; i < std::size(kSizes); ++i) {
        const qsizetype entry = 6 + 16 * qsizetype(i);
        QVERIFY(ico.size() >= entry + 16);
        const int side = kSizes[i].pixels == 256 ? 0 : kSizes[i].pixels;
        QCOMPARE(int(quint8(ico[entry])), side);
        QCOMPARE(int(quint8(ico[entry + 1])), side);
        QCOMPARE(littleEndian(ico, entry + 6, 2), 32u);  // bits a pixel
        const quint32 bytes = littleEndian(ico, entry + 8, 4);
        const quint32 offset = littleEndian(ico, entry + 12, 4);
        QVERIFY(quint64(offset) + bytes <= quint64(ico.size()));

        const QImage image = QImage::fromData(ico.mid(offset, bytes), "PNG");
        QCOMPARE(image.size(), QSize(kSizes[i].pixels, kSizes[i].pixels));
        if (kSizes[i].picture)
            QCOMPARE(pixels(image), pixels(QImage(QString::fromLatin1(kSizes[i].picture))));
    }
}

QTEST_GUILESS_MAIN(IconFileTest)
#include "test_icon_file.moc"
