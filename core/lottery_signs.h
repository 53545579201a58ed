// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/lottery_modes.h"

// The signs by which the window tells its lottery; only the layouts set them.
enum class Sign {
    Ticket,          // the lottery's ticket picture is visible
    SixthBall,       // the sixth ball picture Image11 is visible
    Title,           // Text19 reads the lottery's title, exactly
    TicketAndTitle,  // both
};

// The controls that carry the signs: the ticket pictures Image1..Image5, the sixth ball
// picture Image11 and the title box Text19.
struct LotterySigns {
    std::array<const Picture*, 5> tickets;
    const Picture& Image11;
    const TextBox& Text19;

    static LotterySigns of(Form1Module& m);
};

// A reader's test: the lottery it tells when its sign holds.
struct LotteryTest {
    Lottery lottery;
    Sign sign;
};

// The lottery of the first of the tests whose sign holds, or none. Each reader has its own
// order of tests, which decides on a window that no finished layout leaves.
std::optional<Lottery> shownLottery(const LotterySigns& signs, std::span<const LotteryTest> tests);

// The lotteries with one extra number, by their tickets: the PowerBall, the MegaMillions or
// the 5 из 36 ticket visible.
inline constexpr LotteryTest kOneExtraTests[] = {
    {Lottery::PowerBall, Sign::Ticket},
    {Lottery::MegaMillions, Sign::Ticket},
    {Lottery::FiveOf36, Sign::Ticket},
};
