// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct LotterySigns;

// Which export is asking: the exit entry writes the Russian lotteries' titles without the
// letter l, as earlier versions did and as saved files carry them.
enum class Producer { PasOrSave, Exit };

// Sets LotteryTitle by the first test of the title table that holds for the window as it
// stands; when none holds, LotteryTitle keeps the title chosen last.
void setLotteryTitle(const LotterySigns& signs, QString& LotteryTitle, Producer producer);
