// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QStringView>
#include <QtGlobal>

#include "core/form1_module.h"

// The six lotteries. No variable holds the one shown: the window tells it by its visible
// ticket picture, whether the sixth ball picture Image11 shows, and the title in Text19
// (core/lottery_signs.h).
enum class Lottery { SixOf45, FiveOf36, EuroMillions, EuroJackpot, PowerBall, MegaMillions };

// Everything the window and its subsystems know of one lottery; its layout's places and
// sizes are mainwin/lottery_layouts.cpp.
struct LotteryMode {
    Lottery lottery;
    QStringView title;  // the text of Text19
    int ticketPicture;  // k of the visible ticket picture Image1..Image5
    bool sixthBall;     // Image11 and the six balls shar1..shar6 shown
    qint16 mainTop;     // one above the highest main number
    qint16 extraTop;    // one above the highest extra number; 0 when there is none
    int mainCount;
    int extraCount;
    QStringView exportTitle;          // the export's title from Pas and Save
    QStringView exitTitle;            // and from Exit, which writes the Russian ones without the letter l
    const char* extraCaption;         // Label4 above the extra boxes, translated; empty when hidden
    QStringView toggleCaption;        // Label6, naming the other lottery of a shared ticket; empty when hidden
    Button Form1Module::*start;       // the start button shown: Knopka (Timer1) or Knopka2 (Timer2)
    MenuItem Form1Module::*entry;     // the menu entry checked; none where the toggle label chooses it
    Button Form1Module::*modeButton;  // the mode button hidden; none where the toggle label chooses it
};

namespace lottery_catalogue {
using M = Form1Module;
// clang-format off
inline constexpr std::array<LotteryMode, 6> kLotteryModes{{
// lottery               title                 ticket six    main  extra  count     export title         exit title          Label4              Label6          start        entry      mode button
{Lottery::SixOf45,      u"Спортлото 6 из 45", 2,     true,  46,   0,     6, 0,     u"Sportloto 6 x 45", u"Sportoto 6 x 45", "",               u"",            &M::Knopka,  &M::A6x45, &M::Knopka6_45},
{Lottery::FiveOf36,     u"Спортлото 5 из 36", 1,     false, 37,   5,     5, 1,     u"Sportloto 5 x 36", u"Sportoto 5 x 36", QT_TRANSLATE_NOOP("Form1", "Дополнительный"), u"",            &M::Knopka2, &M::A5x36, &M::Knopka5_36},
{Lottery::EuroMillions, u"EuroMillions",      3,     false, 51,   13,    5, 2,     u"EuroMillions",     u"EuroMillions",    "Lucky Stars",    u"EuroJackpot", &M::Knopka2, &M::A5x50, &M::Knopka550},
{Lottery::EuroJackpot,  u"EuroJackpot",       3,     false, 51,   11,    5, 2,     u"EuroJackpot",      u"EuroJackpot",     "Euro Stars",     u"EuroMillions",&M::Knopka2, nullptr,   nullptr},
{Lottery::PowerBall,    u"PowerBall",         5,     false, 70,   27,    5, 1,     u"PowerBall",        u"PowerBall",       "Power Ball",     u"",            &M::Knopka2, &M::A5x59, &M::Knopka559},
{Lottery::MegaMillions, u"MegaMillions",      4,     false, 71,   26,    5, 1,     u"MegaMillions",     u"MegaMillions",    "Mega Ball",      u"",            &M::Knopka2, &M::A5x75, &M::Knopka575},
}};
// clang-format on
}  // namespace lottery_catalogue
using lottery_catalogue::kLotteryModes;

constexpr const LotteryMode& modeOf(Lottery lottery)
{
    for (const LotteryMode& m : kLotteryModes)
        if (m.lottery == lottery)
            return m;
    return kLotteryModes[0];
}
