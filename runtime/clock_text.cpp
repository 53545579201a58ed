// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/clock_text.h"

QString shortDateText(const QDate& date, const QLocale& locale) { return locale.toString(date, QLocale::ShortFormat); }

QString timeWithSecondsText(const QTime& time, const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // A short format that already shows seconds is used as it stands.
    if (!format.contains(u's')) {
        const qsizetype minutes = format.indexOf(QStringLiteral("mm"));
        // The seconds go right after the minutes, ahead of any AM/PM mark: "h:mm AP" becomes
        // "h:mm:ss AP".
        if (minutes >= 0)
            format.insert(minutes + 2, QStringLiteral(":ss"));
        else
            format = QStringLiteral("HH:mm:ss");
    }
    return locale.toString(time, format);
}
