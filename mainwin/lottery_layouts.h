// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>

#include <QStringView>

#include "core/form1_module.h"
#include "core/lottery_modes.h"
#include "mainwin/layouts.h"

// Each lottery's layout of the main window, as tables; mainwin/layouts.cpp applies them.
namespace lottery_layouts {

inline constexpr int kStays = -1;  // a place the layout leaves as it is

// The five ball pictures Image6..Image10 and boxes shar7..shar11, and the start buttons.
struct BallRow {
    std::array<int, 5> pictureLefts;
    std::array<int, 5> boxLefts;
    int picturesTop, boxesTop;
    int knopka2Top, knopkaTop;
};

// The variant boxes Text(0)..Text(17).
struct Column {
    int width, left;
};

// A control the layout shows or hides, and where a shown one stands.
struct Placement {
    bool shown;
    int left = kStays, top = kStays, width = kStays;
};

// One lottery's layout: its catalogue row gives the ticket, the balls, the title, the
// captions, the start button, the checked menu entry and the hidden mode button.
struct LotteryLayout {
    Lottery lottery;
    Layouts::Layout ballPictures, column, ballRow;
    int titleLeft, titleWidth;
    Placement label4, label6, text18, text19;
};

extern const LotteryLayout kBil5_36, kBil6_45, kBil5_50, kBil5_59, kBil5_75;
extern const BallRow kSdvig36, kSdvig, kNazad;
extern const Column kUzko, kShiroko;

// The lotteries that a menu entry and a mode button choose (their catalogue row names
// both), and the layout each lays out.
struct Choice {
    Lottery lottery;
    Layouts::Layout layout;
};
std::span<const Choice> choices();

}  // namespace lottery_layouts
