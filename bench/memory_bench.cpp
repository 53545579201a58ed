// SPDX-License-Identifier: GPL-3.0-or-later
// The memory that a long session leaves behind: draws whose full list is answered «Да» each
// time, so that each exports the list into the notepad, and replacements of the notepad's
// whole text by one of the same size. Each reports the resident memory (MB) after the first
// export or replacement and after the last, which stays flat while nothing grows for ever.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include <malloc.h>

#include "mainwin/form1.h"
#include "notepad/notepad.h"
#include "process_memory.h"
#include "runtime/qt_runtime.h"

namespace {

// The real runtime answering every question «Да».
class YesRuntime : public QtRuntime {
public:
    msg::Answer MsgBox(const QString&, msg::Style, const QString&) override { return msg::Yes; }
};

// The resident memory once the heap has given back to the system what is free at its end and
// in whole pages, so that what earlier benchmarks freed does not hide a growth.
double residentMb()
{
    malloc_trim(0);
    return double(residentBytes()) / (1 << 20);
}

// The argument: how many draws after the list first fills (each of them an export).
void exportsMemory(benchmark::State& state)
{
    YesRuntime runtime;
    Notepad notepad(runtime);
    Form1 form(runtime, notepad);
    form.draw().Form1_Load();
    form.show();
    const auto runDraw = [&] {
        form.draw().Knopka_Click();
        while (form.module().Timer1.enabled())
            form.draw().Timer1_Timer();
        QCoreApplication::processEvents();  // the repaints
        // What the draw deleted later: the event loop deletes it, processEvents alone does not.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (auto _ : state) {
        for (int k = 0; k < kVariantSlots; ++k)
            runDraw();
        const double first = residentMb();
        for (int k = 1; k < state.range(0); ++k)
            runDraw();
        state.counters["first_mb"] = first;
        state.counters["last_mb"] = residentMb();
    }
}

// The argument: how many times the notepad's text of the notepad benchmark's 100 MB file is
// replaced by the same text.
void replacementsMemory(benchmark::State& state)
{
    // 100 MB in UTF-8, in lines of 50 bytes as the notepad benchmark's.
    const QString text =
        QString::fromUtf8(QByteArray("Вариант 00000001: 12 34 56 78 90 11 22 33\r\n").repeated(2000000));
    YesRuntime runtime;
    Notepad notepad(runtime);
    notepad.Show();
    for (auto _ : state) {
        notepad.setText(text);
        QCoreApplication::processEvents();
        const double first = residentMb();
        for (int k = 1; k < state.range(0); ++k) {
            notepad.setText(text);
            QCoreApplication::processEvents();
        }
        state.counters["first_mb"] = first;
        state.counters["last_mb"] = residentMb();
    }
}

}  // namespace

BENCHMARK(exportsMemory)->Name("memory exports")->Iterations(1)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(replacementsMemory)->Name("memory replacements")->Iterations(1)->Arg(25)->Unit(benchmark::kMillisecond);
