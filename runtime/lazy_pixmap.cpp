// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/lazy_pixmap.h"

// Runs the source once, keeping even a null result.
const QPixmap& LazyPixmap::get()
{
    if (source_) {
        picture_ = source_();
        source_ = nullptr;
    }
    return picture_;
}
