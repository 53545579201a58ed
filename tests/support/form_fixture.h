#pragma once

#include "core/form1.h"
#include "core/lottery_modes.h"
#include "support/scripted_runtime.h"

// A main window on a scripted runtime, loaded as at start-up.
struct FormFixture {
    ScriptedRuntime rt;
    Form1 form{rt};

    FormFixture();

    // Sets the signs by which the window tells its lottery (ticket picture, sixth ball,
    // title) and shows the lottery's start button.
    void showLottery(Lottery lottery);

    // Presses the visible start button and runs the draw's ticks until its timer stops;
    // returns the number of ticks run.
    int runDraw();

    // The numbers in a row of ball or extra boxes.
    QList<int> numbers(std::initializer_list<Control*> boxes) const;
    QList<int> mainNumbers();
};
