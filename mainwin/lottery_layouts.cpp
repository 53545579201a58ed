// SPDX-License-Identifier: GPL-3.0-or-later
// Each lottery's layout of the main window in twips, as designed for its ticket.
#include "mainwin/lottery_layouts.h"

namespace lottery_layouts {

namespace {

using L = Layouts;
constexpr bool shown = true, hidden = false;

const Choice kChoices[] = {
    {Lottery::FiveOf36, &L::Bil5_36},  {Lottery::SixOf45, &L::Bil6_45},      {Lottery::EuroMillions, &L::Bil5_50},
    {Lottery::PowerBall, &L::Bil5_59}, {Lottery::MegaMillions, &L::Bil5_75},
};

}  // namespace

// clang-format off
// Placements are {shown, left, top, width}, kStays where the layout leaves a value as it is.
//                           lottery                 pictures  column       row          title left, width Label4                     Label6                  Text(18)              Text(19)
const LotteryLayout kBil5_36{Lottery::FiveOf36,     &L::Rus,  &L::Uzko,    &L::Sdvig36, 1500, 3510,        {shown, 1020, 4420, 4220}, {hidden},               {shown, 4440, 4350},  {hidden}};
const LotteryLayout kBil6_45{Lottery::SixOf45,      &L::Rus,  &L::Uzko,    &L::Nazad,   1500, 3510,        {hidden},                  {hidden},               {hidden},             {hidden}};
const LotteryLayout kBil5_50{Lottery::EuroMillions, &L::Eur,  &L::Shiroko, &L::Sdvig36, 960,  4630,        {shown, 2695, 4440, 1695}, {shown, kStays, 5040},  {shown, 5040, 4320},  {shown, kStays, 4320}};
const LotteryLayout kBil5_59{Lottery::PowerBall,    &L::Amer, &L::Shiroko, &L::Sdvig,   960,  4630,        {shown, 3940, 5900, 1695}, {hidden},               {shown, 4440, 5330},  {hidden}};
const LotteryLayout kBil5_75{Lottery::MegaMillions, &L::Amer, &L::Shiroko, &L::Sdvig,   960,  4630,        {shown, 3240, 6000, 1695}, {hidden},               {shown, 5040, 5880},  {hidden}};

// Image6..Image10 left, shar7..shar11 left, then the tops of the pictures, the boxes, Knopka2 and Knopka
const BallRow kSdvig36{{480, 1560, 2640, 3740, 4800}, {840, 1920, 3000, 4080, 5160}, 5640, 6000, 7440, 7440};
const BallRow kSdvig{{480, 1560, 2640, 3740, 4800},   {840, 1920, 3000, 4080, 5160}, 6650, 6999, 7950, 6650};
const BallRow kNazad{{0, 1080, 2160, 3260, 4320},     {0, 1440, 2520, 3600, 4680},   5640, 5640, 7440, 7440};
// clang-format on

const Column kUzko{2655, 6840};
const Column kShiroko{3375, 6240};

std::span<const Choice> choices() { return kChoices; }

}  // namespace lottery_layouts
