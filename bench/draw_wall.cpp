// SPDX-License-Identifier: GPL-3.0-or-later
// The wall time of one real draw: the start button pressed on a shown window, and the
// event loop run until the draw's own 100 ms timer has ticked twenty times and stopped.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "mainwin/form1.h"
#include "notepad/notepad.h"
#include "runtime/qt_runtime.h"

namespace {

void draw(benchmark::State& state)
{
    QtRuntime runtime;
    Notepad notepad(runtime);
    Form1 form(runtime, notepad);
    form.draw().Form1_Load();
    form.show();
    for (auto _ : state) {
        form.draw().Knopka_Click();
        while (form.module().Timer1.enabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace

BENCHMARK(draw)->Name("draw")->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime()->Unit(
    benchmark::kMillisecond);
