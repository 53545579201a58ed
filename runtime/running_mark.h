// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks, for as long as the program runs, that it is running: on Windows a named mutex,
// which the installer and the uninstaller look for so as not to replace or remove the
// program's files under it. Elsewhere there is no installer to tell, and it does nothing.
void markProgramRunning();
