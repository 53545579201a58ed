// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a recovery copy: the reader never crashes, and what it accepts is exactly
// what the writer writes for the copy it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "recovery/recovery_copy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<RecoveryCopy> copy = recoveryCopyOf(bytes);
    if (copy && recoveryCopyBytes(*copy) != bytes)
        std::abort();
    return 0;
}
