// SPDX-License-Identifier: GPL-3.0-or-later
// Stores each drawn PNG ready to be shown (ready_picture.h): for every PNG file given, writes
// OUTPUT_FOLDER/name.rgb32, or name.argb32 for a picture with transparent parts. Run by the
// build on the machine that builds, so that the program embeds pictures made from the
// committed PNGs and nothing made of them is committed.
#include "ready_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER PNG...\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString png = QString::fromLocal8Bit(argv[i]);
        const QImage image(png);
        if (image.isNull()) {
            std::fprintf(stderr, "%s is not a picture\n", argv[i]);
            return 1;
        }
        const QString file = output.filePath(QFileInfo(png).completeBaseName() + '.' + pictures::readySuffix(image));
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(pictures::readyBytes(image)) < 0 || !out.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
