// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QStringList>

#include "core/form1_module.h"
#include "core/lottery_modes.h"

// The lottery the main window shows, told from its ticket picture, its sixth ball picture and
// its title; none when they name no lottery.
std::optional<Lottery> lotteryShown(Form1Module& m);

// What must hold of the main window showing a lottery, whatever the user did: its own ticket
// as the one ticket shown, its own start button as the one start button, its own menu entry
// as the one entry checked and its own mode button hidden; the ball row and the extra boxes
// of the lottery blank or holding distinct numbers in its ranges, the other row and extras
// hidden; the counter a whole number from 0 to 99; the variant boxes filled from the top,
// each line one of this lottery's in its ranges, as stored for the export. The title box is
// left out: the user may type into it. Returns what does not hold, empty when all does.
QStringList windowFaults(Form1Module& m, Lottery lottery);
