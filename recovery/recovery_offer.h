// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "recovery/recovery_copy.h"

class RecoveryFolder;
class Runtime;

// At start: the copy that a program left when it ended without its questions is offered
// back. Yes makes it this program's own copy and returns it to be restored; No removes it.
// A copy that cannot be read is told of, naming it, and kept aside. Nothing is asked when
// there is no such copy.
std::optional<RecoveryCopy> offerRecovery(RecoveryFolder& folder, Runtime& runtime);
