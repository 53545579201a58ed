// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/conversions.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <locale.h>

QString Str(qint16 value) { return QString::number(value); }

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

double Val(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    std::string number;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            number += '-';
        ++i;
    }
    const auto takeDigits = [&] {
        qsizetype count = 0;
        while (i < n && isDigit(text[i])) {
            number += char(text[i].unicode());
            ++i;
            ++count;
        }
        return count;
    };
    qsizetype digits = takeDigits();
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        digits += takeDigits();
    }
    if (digits == 0)
        return 0.0;

    // An exponent counts only when digits follow its letter and optional sign.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            number += 'e';
            for (qsizetype k = i + 1; k < j; ++k)
                number += char(text[k].unicode());
            i = j;
            takeDigits();
        }
    }

    // The text above holds only a sign, digits, a point and an exponent, so the C locale's
    // strtod reads it exactly; it saturates to infinity on overflow and to 0 on underflow.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const double value = strtod_l(number.c_str(), nullptr, cLocale);
    if (std::isinf(value))
        return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}
