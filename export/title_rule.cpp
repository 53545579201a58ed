// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/title_rule.h"

#include "core/lottery_signs.h"

namespace {

// How the export tells the lottery whose title heads the text.
constexpr LotteryTest kTitleTests[] = {
    {Lottery::FiveOf36, Sign::Ticket},   {Lottery::SixOf45, Sign::SixthBall}, {Lottery::EuroMillions, Sign::Title},
    {Lottery::EuroJackpot, Sign::Title}, {Lottery::PowerBall, Sign::Ticket},  {Lottery::MegaMillions, Sign::Ticket},
};

}  // namespace

void setLotteryTitle(const LotterySigns& signs, QString& LotteryTitle, Producer producer)
{
    // With no lottery recognised the optional is empty, so modeOf is not called and the old title
    // stays.
    if (const std::optional<Lottery> lottery = shownLottery(signs, kTitleTests)) {
        const LotteryMode& mode = modeOf(*lottery);
        // Both titles belong to the same mode, so the producer changes the spelling but not the
        // lottery chosen.
        LotteryTitle = (producer == Producer::Exit ? mode.exitTitle : mode.exportTitle).toString();
    }
}
