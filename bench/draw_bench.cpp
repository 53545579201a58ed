// SPDX-License-Identifier: GPL-3.0-or-later
// Times the draw on the real window (offscreen): how long one tick of each timer takes, so
// that a regression in the tick shows long before a user could feel it (a tick has 100 ms).
#include <chrono>
#include <cstdio>

#include <QApplication>

#include "mainwin/form1.h"
#include "notepad/notepad.h"
#include "runtime/qt_runtime.h"

namespace {

template <typename Tick>
void timeTicks(const char* what, Form1& form, Tick tick)
{
    constexpr int kTicks = 200000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTicks; ++i) {
        form.module().state.TickCount = 1;  // keeps the draw from ending
        tick();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-28s %6.2f us a tick (%d ticks in %.2f s)\n", what, seconds / kTicks * 1e6, kTicks, seconds);
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtRuntime runtime;
    Notepad notepad(runtime);
    Form1 form(runtime, notepad);
    form.draw().Form1_Load();

    timeTicks("6 из 45 (six balls)", form, [&] { form.draw().Timer1_Timer(); });

    form.layouts().Bil5_59();
    timeTicks("PowerBall (five and an extra)", form, [&] { form.draw().Timer2_Timer(); });
    return 0;
}
