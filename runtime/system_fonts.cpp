// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/system_fonts.h"

#ifdef LOTTERY_HAVE_FONTCONFIG
// Answers no under fontconfig; otherwise looks for the whole name in Qt's family list, ignoring
// case.
bool systemHasFontFamily(const QString&) { return false; }
#else
#include <QFontDatabase>
#include <QStringList>

bool systemHasFontFamily(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}
#endif
