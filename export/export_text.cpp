// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/export_text.h"

// Every slot is written, empty or not, so line k of the list stays on line k+1 under the title.
QString exportText(const QString& title, const std::array<QString, kVariantSlots>& variantLines, const QString& date,
                   const QString& time)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = title + lineEnd;
    for (const QString& line : variantLines)
        text += line + lineEnd;
    // No separator is added here, so any gap between these parts must come from the arguments.
    return text + QStringLiteral("Data") + date + time;
}
