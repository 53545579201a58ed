// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The date in the locale's short form, e.g. 21.12.2024 in Russian.
QString shortDateText(const QDate& date, const QLocale& locale);

// The time in the locale's short form with the seconds added, e.g. 9:05:07.
QString timeWithSecondsText(const QTime& time, const QLocale& locale);
