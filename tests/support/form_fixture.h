// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lottery_modes.h"
#include "mainwin/form1.h"
#include "notepad/notepad.h"
#include "runtime/clickable_label.h"
#include "runtime/command_button.h"
#include "runtime/drawing_surface.h"
#include "runtime/text_box_widget.h"
#include "support/draw_driver.h"
#include "support/scripted_runtime.h"

// The real main window on a scripted runtime, loaded as at start-up.
struct FormFixture {
    ScriptedRuntime rt;
    Notepad notepad{rt};
    Form1 window{rt, notepad};
    Form1Module& m = window.module();
    Draw& draw = window.draw();
    VariantList& list = window.variantList();
    FocusAndAbout& focus = window.focus();
    DrawDriver driver{m, draw};

    FormFixture() { draw.Form1_Load(); }

    // Chooses a lottery as the user does: its layout from the menu (for EuroJackpot then the
    // toggle label of EuroMillions).
    void showLottery(Lottery lottery)
    {
        window.layouts().chooseLottery(layoutOf(lottery));
        if (lottery == Lottery::EuroJackpot)
            window.layouts().Label6_Click();
    }
    static Layouts::Layout layoutOf(Lottery lottery)
    {
        switch (lottery) {
        case Lottery::SixOf45: return &Layouts::Bil6_45;
        case Lottery::FiveOf36: return &Layouts::Bil5_36;
        case Lottery::EuroMillions:
        case Lottery::EuroJackpot: return &Layouts::Bil5_50;
        case Lottery::PowerBall: return &Layouts::Bil5_59;
        case Lottery::MegaMillions: return &Layouts::Bil5_75;
        }
        return &Layouts::Bil6_45;
    }
    int runDraw() { return driver.runDraw(); }
    QList<int> mainNumbers() { return driver.mainNumbers(); }
};
