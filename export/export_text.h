// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QString>

#include "core/form1_state.h"

// The text an export puts into the notepad: the title, the eighteen stored variant lines
// (an empty slot gives an empty line), each of these nineteen lines ended by CR LF, then
// "Data" directly followed by the date and the time, with no line end after it.
QString exportText(const QString& title, const std::array<QString, kVariantSlots>& variantLines, const QString& date,
                   const QString& time);
