// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/font_dialog_start.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace {

// Tries candidate families in order until one lists a style in Qt's font database, then hands back
// the wanted font untouched or a copy moved to that family.
bool hasStyles(const QString& family) { return !family.isEmpty() && !QFontDatabase::styles(family).isEmpty(); }

std::optional<QString> familyWithStyles(const QFont& wanted)
{
    for (const QString& family : {wanted.family(), QFontInfo(wanted).family(), QApplication::font().family(),
                                  QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()}) {
        if (hasStyles(family))
            return family;
    }
    for (const QString& family : QFontDatabase::families()) {
        if (hasStyles(family))
            return family;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QFont> fontDialogStart(const QFont& wanted)
{
    const std::optional<QString> family = familyWithStyles(wanted);
    if (!family)
        return std::nullopt;
    if (*family == wanted.family())
        return wanted;
    QFont font = wanted;
    font.setFamilies({*family});
    // A style name left from the old family may not exist in the new one; size and the other
    // attributes carry over from the copy.
    font.setStyleName(QString());
    return font;
}
