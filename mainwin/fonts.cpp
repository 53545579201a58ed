// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/fonts.h"

#include <QFont>

void installFontSubstitutes()
{
    struct Substitute {
        const char* family;
        const char* replacement;
    };
    static constexpr Substitute kSubstitutes[] = {
        {"Arial", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Tahoma", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
    };
    for (const Substitute& s : kSubstitutes)
        QFont::insertSubstitution(QString::fromLatin1(s.family), QString::fromLatin1(s.replacement));
}
