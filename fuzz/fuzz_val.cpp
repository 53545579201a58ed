// SPDX-License-Identifier: GPL-3.0-or-later
// Val reads the leading number of any text: it must never crash, hang or leave its range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include <QString>

#include "runtime/conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double value = Val(text);
    if (std::isnan(value) || std::isinf(value))
        std::abort();
    return 0;
}
