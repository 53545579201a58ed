#pragma once

#include <array>

#include <QStringView>
#include <QtGlobal>

// The six lotteries. No variable holds the one shown: the window tells it by its visible
// ticket picture, whether the sixth ball picture Image11 shows, and the title in Text19.
enum class Lottery { SixOf45, FiveOf36, EuroMillions, EuroJackpot, PowerBall, MegaMillions };

struct LotteryMode {
    Lottery lottery;
    QStringView title;  // the text of Text19
    int ticketPicture;  // k of the visible ticket picture Image1..Image5
    bool sixthBall;     // Image11 visible
    bool toldByTitle;   // shares its ticket with another lottery, which only the title tells apart
    qint16 mainTop;     // one above the highest main number
    qint16 extraTop;    // one above the highest extra number; 0 when there is none
    int mainCount;
    int extraCount;
};

inline constexpr std::array<LotteryMode, 6> kLotteryModes{{
    {Lottery::SixOf45, u"Спортлото 6 из 45", 2, true, false, 46, 0, 6, 0},
    {Lottery::FiveOf36, u"Спортлото 5 из 36", 1, false, false, 37, 5, 5, 1},
    {Lottery::EuroMillions, u"EuroMillions", 3, false, false, 51, 13, 5, 2},
    {Lottery::EuroJackpot, u"EuroJackpot", 3, false, true, 51, 11, 5, 2},
    {Lottery::PowerBall, u"PowerBall", 5, false, false, 70, 27, 5, 1},
    {Lottery::MegaMillions, u"MegaMillions", 4, false, false, 71, 26, 5, 1},
}};

constexpr const LotteryMode& modeOf(Lottery lottery)
{
    for (const LotteryMode& m : kLotteryModes)
        if (m.lottery == lottery)
            return m;
    return kLotteryModes[0];
}

// The order in which a five-ball draw tick tests the lotteries to set its bounds; the first
// one whose ticket shows (and, where the ticket is shared, whose title stands) decides.
inline constexpr std::array<Lottery, 5> kFiveBallBoundsOrder{
    Lottery::FiveOf36, Lottery::EuroJackpot, Lottery::EuroMillions, Lottery::MegaMillions, Lottery::PowerBall};
