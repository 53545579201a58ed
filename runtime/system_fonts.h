// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether the system itself has fonts of the family, not only a face that stands in for it.
// On Windows, among the fonts that Windows lists. Where Qt reads the fonts through
// fontconfig (Linux), the answer is no without asking: the window keeps the free faces that
// its package depends on, and its start-up does not wait for the font database, which is
// being filled on a thread of its own meanwhile (font_configuration.h).
bool systemHasFontFamily(const QString& family);
