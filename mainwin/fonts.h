// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's fonts are named by their common desktop names; each maps to an installed
// free font of the same proportions with Cyrillic glyphs.
void installFontSubstitutes();
