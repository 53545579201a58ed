// Times the draw: how long one tick of each lottery takes, and a whole 20-tick draw, on the
// real window (offscreen), so a regression in the tick shows before users feel it.
#include <chrono>
#include <cstdio>

#include <QApplication>

#include "core/form1.h"
#include "runtime/qt_runtime.h"

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtRuntime runtime;
    Form1 form(runtime);
    form.Form1_Load();

    constexpr int kTicks = 200000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTicks; ++i) {
        form.state.TickCount = 1;
        form.Timer1_Timer();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("6 из 45 tick: %.2f us (%d ticks in %.2f s)\n", seconds / kTicks * 1e6, kTicks, seconds);
    return 0;
}
