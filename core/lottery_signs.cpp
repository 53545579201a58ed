#include "core/lottery_signs.h"

namespace {

bool holds(Form1Module& m, const LotteryTest& test)
{
    const LotteryMode& mode = modeOf(test.lottery);
    const auto ticketShown = [&] { return m.Image(mode.ticketPicture).visible(); };
    const auto titleReads = [&] { return m.Text19.text() == mode.title; };
    switch (test.sign) {
    case Sign::Ticket: return ticketShown();
    case Sign::SixthBall: return m.Image11.visible();
    case Sign::Title: return titleReads();
    case Sign::TicketAndTitle: return ticketShown() && titleReads();
    }
    return false;
}

}  // namespace

std::optional<Lottery> shownLottery(Form1Module& m, std::span<const LotteryTest> tests)
{
    for (const LotteryTest& test : tests)
        if (holds(m, test))
            return test.lottery;
    return std::nullopt;
}
