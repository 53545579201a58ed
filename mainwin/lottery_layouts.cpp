// Each lottery's layout of the main window in twips, as designed for its ticket.
#include "mainwin/lottery_layouts.h"

namespace lottery_layouts {

namespace {

using M = Form1Module;
using L = Layouts;
constexpr bool shown = true, hidden = false;

const Choice kChoices[] = {
    // menu entry  mode button      layout
    {&M::A5x36, &M::Knopka5_36, &L::Bil5_36}, {&M::A6x45, &M::Knopka6_45, &L::Bil6_45},
    {&M::A5x50, &M::Knopka550, &L::Bil5_50},  {&M::A5x59, &M::Knopka559, &L::Bil5_59},
    {&M::A5x75, &M::Knopka575, &L::Bil5_75},
};
// clang-format on

}  // namespace

// clang-format off
// Placements are {shown, left, top, width}, kStays where the layout leaves a value as it is.
//                           ticket      six    pictures  column       row          title                 left  width Label4                     caption            Label6                  caption          Text(18)              Text(19)                start        checked    mode button
const LotteryLayout kBil5_36{&M::Image1, false, &L::Rus,  &L::Uzko,    &L::Sdvig36, u"Спортлото 5 из 36", 1500, 3510, {shown, 1020, 4420, 4220}, u"Дополнительный", {hidden},               u"",             {shown, 4440, 4350},  {hidden},               &M::Knopka2, &M::A5x36, &M::Knopka5_36};
const LotteryLayout kBil6_45{&M::Image2, true,  &L::Rus,  &L::Uzko,    &L::Nazad,   u"Спортлото 6 из 45", 1500, 3510, {hidden},                  u"",               {hidden},               u"",             {hidden},             {hidden},               &M::Knopka,  &M::A6x45, &M::Knopka6_45};
const LotteryLayout kBil5_50{&M::Image3, false, &L::Eur,  &L::Shiroko, &L::Sdvig36, u"EuroMillions",      960,  4630, {shown, 2695, 4440, 1695}, u"Lucky Stars",    {shown, kStays, 5040},  u"EuroJackpot",  {shown, 5040, 4320},  {shown, kStays, 4320},  &M::Knopka2, &M::A5x50, &M::Knopka550};
const LotteryLayout kBil5_59{&M::Image5, false, &L::Amer, &L::Shiroko, &L::Sdvig,   u"PowerBall",         960,  4630, {shown, 3940, 5900, 1695}, u"Power Ball",     {hidden},               u"",             {shown, 4440, 5330},  {hidden},               &M::Knopka2, &M::A5x59, &M::Knopka559};
const LotteryLayout kBil5_75{&M::Image4, false, &L::Amer, &L::Shiroko, &L::Sdvig,   u"MegaMillions",      960,  4630, {shown, 3240, 6000, 1695}, u"Mega Ball",      {hidden},               u"",             {shown, 5040, 5880},  {hidden},               &M::Knopka2, &M::A5x75, &M::Knopka575};

// Image6..Image10 left, shar7..shar11 left, then the tops of the pictures, the boxes, Knopka2 and Knopka
const BallRow kSdvig36{{480, 1560, 2640, 3740, 4800}, {840, 1920, 3000, 4080, 5160}, 5640, 6000, 7440, 7440};
const BallRow kSdvig{{480, 1560, 2640, 3740, 4800},   {840, 1920, 3000, 4080, 5160}, 6650, 6999, 7950, 6650};
const BallRow kNazad{{0, 1080, 2160, 3260, 4320},     {0, 1440, 2520, 3600, 4680},   5640, 5640, 7440, 7440};
// clang-format on

const Column kUzko{2655, 6840};
const Column kShiroko{3375, 6240};

std::span<const Choice> choices() { return kChoices; }

}  // namespace lottery_layouts
