// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QFont>

// The font that the font dialog may open at. Qt's dialog reads a style of the family it
// opens on, and a family with no styles (a name the system only maps to another font) ends
// the program there. The given font when its family has styles; otherwise the same font in
// the first family with styles of: the family it is shown in, the application's, the
// system's, any the system has. Nothing when no family has a style.
std::optional<QFont> fontDialogStart(const QFont& wanted);
