// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include <QtGlobal>

#include "core/control_arrays.h"
#include "core/lottery_signs.h"

class FocusReturn;
class Runtime;
class TicketMarking;
class VariantList;

// What the draw touches: its timers and start buttons, the counter, the balls and extra
// boxes, the delete button, the drawing, the lottery choices it locks while it runs, the
// lottery signs for its bounds, and the numbers and counters of the state.
struct DrawView {
    Timer &Timer1, &Timer2;
    Button &Knopka, &Knopka2, &Udalit;
    TextBox& box;
    BallBoxes shar;
    TextBoxArray Text;
    Canvas& drawing;
    MenuItem &A5x36, &A6x45, &A5x50, &A5x59, &A5x75;
    Button &Knopka5_36, &Knopka6_45, &Knopka550, &Knopka559, &Knopka575;
    Label& Label6;
    LotterySigns signs;
    struct State {
        QString &Num1Str, &Num2Str, &Num3Str, &Num4Str, &Num5Str, &Num6Str, &Extra2Str;
        std::optional<qint16>&Num1Val, &Num2Val, &Num3Val, &Num4Val, &Num5Val;
        qint16 &Num6Val, &MainTop, &ExtraTop, &TickCount, &Drawn;
    } state;

    static DrawView of(Form1Module& m);
};

// Start-up and the animated draw: twenty ticks of 100 ms, each showing a fresh combination;
// the last one is marked on the ticket and joins the variant list.
class Draw {
public:
    Draw(const DrawView& view, Runtime& runtime, TicketMarking& marks, VariantList& list, FocusReturn& focus);

    void Form1_Load();
    void Knopka_Click();
    void Knopka2_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    // Whether a draw is running (either timer enabled).
    bool running() const;

private:
    using Mark = void (TicketMarking::*)();

    // Counts a started draw in the counter box: 1 to 99, then 1 again.
    void countDraw();
    // Draws distinct numbers into a row of boxes, left to right; see draw.cpp.
    template <typename OnTaken>
    void drawDistinctRow(std::span<TextBox* const> row, qint16 top, OnTaken onTaken);
    // Ends a draw: its timer off, its row's last numbers settled, its button on, the marks,
    // the list entry, the focus.
    void endDraw(Timer& timer, std::span<TextBox* const> row, Button& button, std::span<const Mark> marks);
    // While a draw runs, no other lottery can be chosen.
    void setLotteryChoiceEnabled(bool on);

    DrawView m_;
    Runtime& rt_;
    TicketMarking& marks_;
    VariantList& list_;
    FocusReturn& focus_;
};
