// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping the recovery copy costs the window. Typing into the notepad holding a text of
// the argument's size in MB, a key every 30 ms for three copies' worth of time, with the copy
// kept as the program keeps it, against a bare QPlainTextEdit holding the same text: each
// repetition reports the latest keystroke of each (from when it was due to when its event
// was handled and repainted, in ms) and the copy's extra delay, and how long taking one copy
// keeps the UI thread (copy_ms), the most that a keystroke can wait for it. Then the wall time
// of one real draw with the copy kept.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QThread>

#include "mainwin/form1.h"
#include "notepad/notepad.h"
#include "recovery/recovery_folder.h"
#include "recovery/recovery_keeper.h"
#include "runtime/qt_runtime.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kKeyEvery = std::chrono::milliseconds(30);
constexpr int kKeys = 3 * RecoveryKeeper::kDelayMs / 30;

// Lines of 50 bytes, Cyrillic and digits, as the notepad's exported variants are.
QString generatedText(int mb)
{
    QString text;
    text.reserve(qsizetype(mb) * 1000000);
    for (int line = 0; line < mb * 20000; ++line)
        text += QStringLiteral("Вариант %1: 12, 34, 45, 3, 17, 29 + 2, 7\r\n").arg(line + 1, 8, 10, QChar(u'0'));
    return text;
}

// Types kKeys letters into the edit, one due every kKeyEvery, running the event loop (and
// whatever its timers do) between them; the latest keystroke in ms.
double latestKeystroke(QPlainTextEdit& edit)
{
    double latest = 0;
    const Clock::time_point start = Clock::now();
    for (int k = 0; k < kKeys; ++k) {
        const Clock::time_point due = start + k * kKeyEvery;
        while (Clock::now() < due) {
            QCoreApplication::processEvents();
            QThread::usleep(500);
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&edit, &press);
        QCoreApplication::sendEvent(&edit, &release);
        QCoreApplication::processEvents();  // the repaint
        latest = std::max(latest, std::chrono::duration<double, std::milli>(Clock::now() - due).count());
    }
    return latest;
}

// The program as main() wires it: the main window, the notepad and the keeper.
struct KeptProgram {
    QTemporaryDir dir;
    QtRuntime runtime;
    Notepad notepad{runtime};
    Form1 form{runtime, notepad};
    RecoveryFolder folder{dir.filePath(QStringLiteral("state"))};
    RecoveryKeeper keeper{folder, [this](bool notepadText, const RecoveryCopy& previous) {
                              return form.recoveryCopy(notepadText, previous);
                          }};

    KeptProgram()
    {
        form.draw().Form1_Load();
        form.show();
        form.keepRecoveryCopy(keeper);
    }
};

void recoveryKeystroke(benchmark::State& state)
{
    const QString text = generatedText(int(state.range(0)));
    KeptProgram program;
    program.notepad.Show();
    program.notepad.setText(text);
    QPlainTextEdit& kept = *program.notepad.window()->Text1.edit();

    QPlainTextEdit bare;
    bare.resize(kept.size());
    bare.show();
    bare.setPlainText(text);
    QCoreApplication::processEvents();

    for (auto _ : state) {
        const double programMs = latestKeystroke(kept);
        const double floorMs = latestKeystroke(bare);
        state.SetIterationTime(programMs / 1000);
        state.counters["program_ms"] = programMs;
        state.counters["floor_ms"] = floorMs;
        state.counters["extra_ms"] = std::max(0.0, programMs - floorMs);
        const Clock::time_point copyStart = Clock::now();
        benchmark::DoNotOptimize(program.form.recoveryCopy(true, {}));
        state.counters["copy_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - copyStart).count();
    }
}

// Three draws with notepad text, so that the copy is written during each.
void drawWithRecoveryCopy(benchmark::State& state)
{
    KeptProgram program;
    program.notepad.Show();
    program.notepad.setText(generatedText(1));
    for (auto _ : state) {
        program.form.draw().Knopka_Click();
        while (program.form.module().Timer1.enabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace

BENCHMARK(recoveryKeystroke)
    ->Name("recovery keystroke")
    ->Arg(1)
    ->Arg(20)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(drawWithRecoveryCopy)
    ->Name("draw with recovery copy")
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
