#pragma once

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

// A reader's test: the lottery it tells when its sign holds.
struct LotteryTest {
    Lottery lottery;
    Sign sign;
};

// The lottery of the first of the tests whose sign holds, or none. Each reader has its own
// order of tests, which decides on a window that no finished layout leaves.
std::optional<Lottery> shownLottery(Form1Module& m, std::span<const LotteryTest> tests);

// The lotteries with one extra number, by their tickets: the PowerBall, the MegaMillions or
// the 5 из 36 ticket visible.
inline constexpr LotteryTest kOneExtraTests[] = {
    {Lottery::PowerBall, Sign::Ticket},
    {Lottery::MegaMillions, Sign::Ticket},
    {Lottery::FiveOf36, Sign::Ticket},
};
