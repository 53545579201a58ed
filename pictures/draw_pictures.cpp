// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the program and writes each as png/name.png and, drawn
// at twice the size for HiDPI screens, png/name@2x.png into the folder given as
// the first argument; the icon also as icon_256.png for the desktop's icon theme and as
// png/icon.ico, at the sizes Windows shows, for the Windows program's resources.

#include "icon_file.h"
#include "pictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

bool written(bool done, const QString& file)
{
    if (!done) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

bool write(const QImage& image, QSize size, const QString& file)
{
    return written(image.size() == size && image.save(file, "PNG"), file);
}

bool writeBytes(const QByteArray& bytes, const QString& file)
{
    QSaveFile out(file);
    return written(out.open(QIODevice::WriteOnly) && out.write(bytes) >= 0 && out.commit(), file);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // The pictures are only reproducible with the fonts they were made with.
    for (const QString& family : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
        if (!QFontDatabase::hasFamily(family)) {
            std::fprintf(stderr, "font family \"%s\" is not installed\n", qPrintable(family));
            return 1;
        }
    }
    const QDir top(QString::fromLocal8Bit(argv[1]));
    const QString png = QStringLiteral("png");
    if (!top.mkpath(png)) {
        std::fprintf(stderr, "cannot create %s/png\n", argv[1]);
        return 1;
    }
    const QDir folder(top.filePath(png));

    std::vector<pictures::Picture> all = pictures::tickets();
    for (auto group : {pictures::balls(), pictures::buttons()})
        all.insert(all.end(), group.begin(), group.end());

    for (const pictures::Picture& picture : all) {
        for (int scale : {1, 2}) {
            const QString name = picture.name + (scale == 1 ? QString() : QStringLiteral("@2x"));
            if (!write(picture.draw(scale), picture.size * scale, folder.filePath(name + QStringLiteral(".png"))))
                return 1;
        }
    }
    if (!write(pictures::icon(256), QSize(256, 256), folder.filePath(QStringLiteral("icon_256.png"))))
        return 1;

    std::vector<QImage> iconSizes;
    for (int pixels : {16, 24, 32, 48, 256})
        iconSizes.push_back(pictures::icon(pixels));
    return writeBytes(pictures::iconFile(iconSizes), folder.filePath(QStringLiteral("icon.ico"))) ? 0 : 1;
}
