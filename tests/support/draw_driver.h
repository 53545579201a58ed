// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "core/draw.h"
#include "core/form1_module.h"

// Drives a draw as the user does, whichever lottery the window shows.
struct DrawDriver {
    Form1Module& m;
    Draw& draw;

    bool sixBalls() const { return m.Knopka.visible(); }
    Timer& timer() { return sixBalls() ? m.Timer1 : m.Timer2; }
    Button& startButton() { return sixBalls() ? m.Knopka : m.Knopka2; }

    // The Click of the visible start button, and one tick of its timer.
    void pressStart() { sixBalls() ? draw.Knopka_Click() : draw.Knopka2_Click(); }
    void tick() { sixBalls() ? draw.Timer1_Timer() : draw.Timer2_Timer(); }

    // Presses the start button and ticks until its timer stops; returns the ticks run.
    int runDraw()
    {
        pressStart();
        int ticks = 0;
        while (timer().enabled() && ticks < 1000) {
            tick();
            ++ticks;
        }
        return ticks;
    }

    // The numbers in the ball boxes of the lottery shown, and in a row of boxes.
    QList<int> mainNumbers();
    static QList<int> numbers(std::initializer_list<TextBox*> boxes);
};
