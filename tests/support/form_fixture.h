#pragma once

#include "mainwin/form1.h"
#include "runtime/clickable_label.h"
#include "runtime/command_button.h"
#include "runtime/text_box_widget.h"
#include "support/draw_driver.h"
#include "support/scripted_runtime.h"

// The real main window on a scripted runtime, loaded as at start-up.
struct FormFixture {
    ScriptedRuntime rt;
    Form1 window{rt};
    Form1Module& m = window.module();
    Draw& draw = window.draw();
    VariantList& list = window.variantList();
    FocusAndAbout& focus = window.focus();
    DrawDriver driver{m, draw};

    FormFixture() { draw.Form1_Load(); }

    void showLottery(Lottery lottery) { showLotterySigns(m, lottery); }
    int runDraw() { return driver.runDraw(); }
    QList<int> mainNumbers() { return driver.mainNumbers(); }
};
