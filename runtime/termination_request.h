// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// When the system asks the program to end (SIGTERM at a shutdown, SIGHUP from a closed
// terminal, SIGINT; on Windows the console's close, Ctrl+C, the end of the session), runs
// lastWords on the UI thread, then ends the program as the request would have ended it.
// Needs the application object; call it once.
void onTerminationRequest(std::function<void()> lastWords);
