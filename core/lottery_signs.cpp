// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lottery_signs.h"

namespace {

// Decides which lottery is shown by reading the controls afresh on each call. shownLottery walks
// the caller's tests in order, and each test compares the controls with the lottery's row in the
// mode table.
bool holds(const LotterySigns& signs, const LotteryTest& test)
{
    const LotteryMode& mode = modeOf(test.lottery);
    const auto ticketShown = [&] { return signs.tickets.at(mode.ticketPicture - 1)->visible(); };
    const auto titleReads = [&] { return signs.Text19.text() == mode.title; };
    switch (test.sign) {
    case Sign::Ticket: return ticketShown();
    case Sign::SixthBall: return signs.Image11.visible();
    case Sign::Title: return titleReads();
    case Sign::TicketAndTitle: return ticketShown() && titleReads();
    }
    return false;
}

}  // namespace

LotterySigns LotterySigns::of(Form1Module& m)
{
    // Image k must stand at index k - 1, because holds subtracts 1 from ticketPicture.
    return {{&m.Image1, &m.Image2, &m.Image3, &m.Image4, &m.Image5}, m.Image11, m.Text19};
}

std::optional<Lottery> shownLottery(const LotterySigns& signs, std::span<const LotteryTest> tests)
{
    for (const LotteryTest& test : tests)
        if (holds(signs, test))
            return test.lottery;
    // Also the result for an empty list of tests.
    return std::nullopt;
}
