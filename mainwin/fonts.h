// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's fonts are named by their designed desktop names. Where the system has a
// face of that name (systemHasFontFamily) the window asks for it; otherwise the name maps
// to an installed free font of the same proportions with Cyrillic glyphs, which the program
// loads from the fonts folder beside it when it ships that font. Needs the application object.
void installFontSubstitutes();
