// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the program tells, in one line, when it is started where no desktop can show its
// windows (no X11 or Wayland display given, and no other Qt platform chosen); empty where
// it can start.
QString missingDesktopSession();
