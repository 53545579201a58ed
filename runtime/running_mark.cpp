// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/running_mark.h"

#ifdef _WIN32
#include <windows.h>

void markProgramRunning()
{
    // Held until the process ends, when Windows closes it; a second running program opens
    // the same mutex, which stays until the last of them ends.
    CreateMutexW(nullptr, FALSE, L"" LOTTERY_RUNNING_MUTEX);
}
#else
void markProgramRunning() {}
#endif
