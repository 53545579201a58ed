// SPDX-License-Identifier: GPL-3.0-or-later
// The export text of any title, lines, date and time: always twenty lines, nineteen line
// ends, and the last line "Data" followed by the date and the time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QString>
#include <QStringList>

#include "export/export_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input's parts, split at NUL bytes: title, eighteen lines, date, time.
    const QStringList parts = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QChar(0));
    const auto part = [&](int k) { return k < parts.size() ? parts[k] : QString(); };
    std::array<QString, kVariantSlots> lines;
    for (int k = 0; k < kVariantSlots; ++k)
        lines[k] = part(1 + k).remove(u'\r').remove(u'\n');
    const QString title = part(0).remove(u'\r').remove(u'\n');
    const QString date = part(19).remove(u'\r').remove(u'\n');
    const QString time = part(20).remove(u'\r').remove(u'\n');

    const QString text = exportText(title, lines, date, time);
    const QStringList split = text.split(QStringLiteral("\r\n"));
    if (split.size() != 20 || split[0] != title || split[19] != QStringLiteral("Data") + date + time)
        std::abort();
    for (int k = 0; k < kVariantSlots; ++k)
        if (split[1 + k] != lines[k])
            std::abort();
    return 0;
}
