// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

#include <initializer_list>

#include "runtime/system_fonts.h"

namespace {

// Each designed face, the free face of the same proportions with Cyrillic glyphs that
// stands in for it, and the files of that face which the program's folder holds where
// the system does not have it (the Windows build ships the narrow face, which Windows
// lacks; Linux has it from its font packages).
struct Substitute {
    const char* family;
    const char* replacement;
    std::initializer_list<const char*> shippedFiles;
};

}  // namespace

void installFontSubstitutes()
{
    static const Substitute kSubstitutes[] = {
        {"Arial", "Liberation Sans", {}},
        {"Arial Narrow",
         "Liberation Sans Narrow",
         {"LiberationSansNarrow-Regular.ttf", "LiberationSansNarrow-Bold.ttf"}},
        {"Tahoma", "Liberation Sans", {}},
        {"MS Sans Serif", "Liberation Sans", {}},
    };
    const QString shippedFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/");
    for (const Substitute& s : kSubstitutes) {
        const QString family = QString::fromLatin1(s.family);
        if (systemHasFontFamily(family))
            continue;
        for (const char* file : s.shippedFiles)
            if (QFile::exists(shippedFolder + QLatin1String(file)))
                QFontDatabase::addApplicationFont(shippedFolder + QLatin1String(file));
        QFont::insertSubstitution(family, QString::fromLatin1(s.replacement));
    }
}
