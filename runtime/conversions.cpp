// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

QString Str(qint16 value) { return QString::number(value); }

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Whether a number that is out of a double's range is too large rather than too small: its
// first significant digit stands at a power of ten of 0 or more.
bool tooLarge(std::string_view number)
{
    const std::string_view mantissa = number.substr(0, number.find('e'));
    const qsizetype point = qsizetype(std::min(mantissa.find('.'), mantissa.size()));
    const qsizetype first = qsizetype(mantissa.find_first_of("123456789"));
    qsizetype power = first < point ? point - first - 1 : point - first;

    if (mantissa.size() == number.size())
        return power >= 0;
    std::string_view exponent = number.substr(mantissa.size() + 1);
    const bool negative = exponent.front() == '-';
    if (exponent.front() == '-' || exponent.front() == '+')
        exponent.remove_prefix(1);
    // Far beyond any double's range, and far from overflowing the sum below.
    constexpr qsizetype kEnough = 1'000'000;
    qsizetype value = 0;
    for (const char digit : exponent)
        value = std::min(value * 10 + (digit - '0'), kEnough);
    power += negative ? -value : value;
    return power >= 0;
}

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

    // The text above holds only a minus sign, digits, a point and an exponent, which
    // from_chars reads exactly, whatever the locale; out of range it leaves the value alone.
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        const double sign = number.front() == '-' ? -1.0 : 1.0;
        return tooLarge(number) ? sign * std::numeric_limits<double>::max() : sign * 0.0;
    }
    return value;
}
