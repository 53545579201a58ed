// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/handle_binding.h"

#include <QtGlobal>

// Puts kind into the message and never returns: qFatal aborts.
void unboundHandle(const char* kind) { qFatal("a %s handle was used before it was bound to its control", kind); }
