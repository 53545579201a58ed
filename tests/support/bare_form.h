// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QStringList>
#include <QWidget>

#include "core/draw.h"
#include "core/form1_module.h"
#include "core/lottery_modes.h"
#include "core/outcalls.h"
#include "core/variant_list.h"
#include "support/draw_driver.h"
#include "support/scripted_runtime.h"

// Sets the signs by which the window tells its lottery (ticket picture, sixth ball, title)
// and shows the lottery's start button, without laying the lottery out: the layer tests' stand-in for the
// layouts, which the main window's own tests use for real.
void showLotterySigns(Form1Module& m, Lottery lottery);

// The main window's module on plain widgets, without the designed layout: what the draw and
// the variant list need to be tested on their own.
struct BareForm1 {
    QWidget window;
    Form1Module m;
    std::function<void()> onTimer1, onTimer2;

    BareForm1();
};

// Stands in for the marks, the focus and the export, and records their calls in order,
// each with whether the first variant box was already written at that moment.
struct RecordingOutcalls : TicketMarking, FocusReturn, VariantExport {
    explicit RecordingOutcalls(Form1Module& module) : m(module) {}

    Form1Module& m;
    QStringList calls;
    std::function<void()> onCall;  // runs at each call, to look at the window then

    void record(const char* name);
    void MarkA1() override { record("MarkA1"); }
    void MarkA2() override { record("MarkA2"); }
    void MarkA3() override { record("MarkA3"); }
    void MarkA4() override { record("MarkA4"); }
    void MarkA5() override { record("MarkA5"); }
    void MarkA6() override { record("MarkA6"); }
    void MarkB1() override { record("MarkB1"); }
    void MarkB2() override { record("MarkB2"); }
    void MarkB3() override { record("MarkB3"); }
    void MarkB4() override { record("MarkB4"); }
    void MarkB5() override { record("MarkB5"); }
    void Fokus() override { record("Fokus"); }
    void Pas() override { record("Pas"); }
};

// The draw and the variant list on a bare module and a scripted runtime, loaded as at
// start-up, with recording stand-ins for everything outside them.
struct CoreFixture {
    ScriptedRuntime rt;
    BareForm1 bare;
    Form1Module& m = bare.m;
    RecordingOutcalls outcalls{m};
    VariantList list{VariantListView::of(m), rt, outcalls};
    Draw draw{DrawView::of(m), rt, outcalls, list, outcalls};
    DrawDriver driver{m, draw};

    CoreFixture();

    void showLottery(Lottery lottery) { showLotterySigns(m, lottery); }
    int runDraw() { return driver.runDraw(); }
    QList<int> mainNumbers() { return driver.mainNumbers(); }
};
