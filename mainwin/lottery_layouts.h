#pragma once

#include <array>
#include <span>

#include <QStringView>

#include "core/form1_module.h"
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

struct LotteryLayout {
    Picture Form1Module::*ticket;  // the one of Image1..Image5 shown
    bool sixBalls;                 // Image11 and shar1..shar6 shown, shar7..shar11 hidden
    Layouts::Layout ballPictures, column, ballRow;
    QStringView title;
    int titleLeft, titleWidth;
    Placement label4;
    QStringView label4Caption;
    Placement label6;
    QStringView label6Caption;
    Placement text18, text19;
    Button Form1Module::*start;       // shown; the other start button hidden
    MenuItem Form1Module::*checked;   // the one checked lottery entry
    Button Form1Module::*modeButton;  // hidden; the other four shown
};

extern const LotteryLayout kBil5_36, kBil6_45, kBil5_50, kBil5_59, kBil5_75;
extern const BallRow kSdvig36, kSdvig, kNazad;
extern const Column kUzko, kShiroko;

// The ten ways to choose a lottery: its menu entry and its mode button.
struct Choice {
    MenuItem Form1Module::*entry;
    Button Form1Module::*button;
    Layouts::Layout layout;
};
std::span<const Choice> choices();

}  // namespace lottery_layouts
