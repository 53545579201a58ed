// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the program's figures beside their limits: the in-process ones (the random
// source, the draw, the notepad's open and save) from Google Benchmark, the start-up and
// memory ones from starting the program and a minimal Qt window in turns, offscreen and,
// given --display=:N, in that X server. Every figure is a median; each ratio is checked
// against its target.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>

#include <unistd.h>

#include "startup_pairs.h"

namespace {

constexpr int kPairs = 30;
constexpr double kNone = std::numeric_limits<double>::infinity();

struct Target {
    double low, high;  // the ratio must lie in low..high
};

std::string targetText(Target t)
{
    char text[32];
    if (t.low <= 0)
        std::snprintf(text, sizeof text, "<= %.2f", t.high);
    else if (t.high == kNone)
        std::snprintf(text, sizeof text, ">= %.2f", t.low);
    else
        std::snprintf(text, sizeof text, "%.2f..%.2f", t.low, t.high);
    return text;
}

std::string valueText(double value, std::string_view unit)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f %s", value < 10 ? 3 : 2, value, std::string(unit).c_str());
    return text;
}

void printLine(std::string_view figure, std::string_view measured, std::string_view against, std::string_view ratio,
               std::string_view target, std::string_view result)
{
    std::printf("%-32s %12s  %-31s %7s  %-10s %s\n", std::string(figure).c_str(), std::string(measured).c_str(),
                std::string(against).c_str(), std::string(ratio).c_str(), std::string(target).c_str(),
                std::string(result).c_str());
}

void printRow(std::string_view figure, double measured, double against, std::string_view unit,
              std::string_view againstWhat, double ratio, Target target)
{
    char ratioText[16];
    std::snprintf(ratioText, sizeof ratioText, "%.3f", ratio);
    const bool inside = ratio >= target.low && ratio <= target.high;
    printLine(figure, valueText(measured, unit), valueText(against, unit) + " " + std::string(againstWhat), ratioText,
              targetText(target), inside ? "inside" : "OUTSIDE");
}

// Prints Google Benchmark's own lines and keeps each benchmark's median, by its name and
// argument ("notepad open/20").
class MedianCollector : public benchmark::ConsoleReporter {
public:
    MedianCollector() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] = run;
        }
    }
    std::map<std::string, Run> medians;
};

// The in-process figures: numbers a second against a floor, or seconds against a target.
struct InProcessFigure {
    const char* benchmark;
    const char* label;
    bool rate;     // items a second (in millions), else wall time (in seconds)
    double limit;  // in the same unit
    Target target;
};

constexpr InProcessFigure kInProcess[] = {
    {"RandomGenerator::uniform", "random numbers, generator", true, 10.0, {1.0, kNone}},
    {"Runtime::Rnd", "random numbers, Runtime::Rnd", true, 10.0, {1.0, kNone}},
    {"draw", "20-tick draw, real timer", false, 2.00, {0.95, 1.05}},
    {"draw with recovery copy", "20-tick draw, copy kept", false, 2.00, {0.95, 1.05}},
};

// The recovery copy's extra delay of the latest keystroke against the bare editor's (the
// ratio: that extra over the limit), and the time one copy keeps the UI thread against the
// limit, by the text's size in MB and the most the copy may add (recovery_bench.cpp).
struct KeystrokeFigure {
    int mb;
    double limitMs;
};
constexpr KeystrokeFigure kKeystroke[] = {{1, 16}, {20, 100}};

// The notepad's figures, each repetition pairing the notepad with its floor (notepad_bench.cpp).
struct NotepadFigure {
    const char* benchmark;  // without the size
    const char* label;
    const char* floor;
};

constexpr NotepadFigure kNotepad[] = {
    {"notepad open", "notepad open", "bare QPlainTextEdit"},
    {"notepad save", "notepad save", "bare QSaveFile"},
    {"notepad replace", "notepad replace", "bare setPlainText"},
};
constexpr int kFigureMb = 20;
constexpr int kGrowthMb[] = {1, 20, 100};

// The notepad at the figure's size against its floor, by the median of the pairs' ratios;
// then its time a MB at each larger size against that at the size before, which stays
// about the same while the time grows linearly.
void printNotepad(const MedianCollector& collector, const NotepadFigure& figure)
{
    const auto counter = [&](int mb, const char* name) -> std::optional<double> {
        const auto found = collector.medians.find(std::string(figure.benchmark).append("/").append(std::to_string(mb)));
        if (found == collector.medians.end())
            return std::nullopt;  // left out by --benchmark_filter
        return found->second.counters.at(name).value;
    };
    if (const auto ms = counter(kFigureMb, "program_ms"))
        printRow(std::string(figure.label) + ", " + std::to_string(kFigureMb) + " MB", *ms,
                 *counter(kFigureMb, "floor_ms"), "ms", figure.floor, *counter(kFigureMb, "ratio"), {0, 1.5});
    for (std::size_t i = 1; i < std::size(kGrowthMb); ++i) {
        const int before = kGrowthMb[i - 1], mb = kGrowthMb[i];
        const auto msBefore = counter(before, "program_ms"), ms = counter(mb, "program_ms");
        if (!msBefore || !ms)
            continue;
        const double perMb = *ms / mb, perMbBefore = *msBefore / before;
        printRow(std::string(figure.label) + " per MB, " + std::to_string(mb) + " MB", perMb, perMbBefore, "ms/MB",
                 "at " + std::to_string(before) + " MB", perMb / perMbBefore, {0, 1.5});
    }
}

QtMessageHandler qtHandler = nullptr;

// The offscreen platform says it cannot raise or size the notepad's window each time the
// window is shown: noise between the figures.
void withoutPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(u"This plugin does not support"))
        qtHandler(type, context, message);
}

// The start-up and its memory against the minimal window; the start-up's limit depends on
// the platform.
void printStartUp(const char* where, const StartUpFigures& f, double timeLimit)
{
    printRow(std::string("start-up to painted, ") + where, f.programMs, f.floorMs, "ms", "minimal window", f.timeRatio,
             {0, timeLimit});
    printRow(std::string("peak memory, ") + where, f.programMb, f.floorMb, "MB", "minimal window", f.memoryRatio,
             {0, 1.1});
}

}  // namespace

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    std::string display;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.starts_with("--display="))
            display = arg.substr(10);
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(withoutPlatformNotices);
    int qtArgc = 1;  // Qt is given none of the arguments
    QApplication app(qtArgc, argv);
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    StartUpFigures offscreen{}, xvfb{};
    try {
        offscreen = measureStartUp(LOTTERY_PROBE, FLOOR_PROBE, kPairs, "offscreen");
        if (!display.empty())
            xvfb = measureStartUp(LOTTERY_PROBE, FLOOR_PROBE, kPairs, "xcb", display);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    std::printf("\nMedians; start-up and memory over %d paired runs, the notepad over its benchmarks' paired "
                "repetitions; a ratio to a floor is the median of the pairs'.\n",
                kPairs);
    printLine("figure", "program", "against", "ratio", "target", "result");
    printStartUp("offscreen", offscreen, 1.2);
    if (!display.empty())
        printStartUp("Xvfb", xvfb, 1.1);
    for (const InProcessFigure& figure : kInProcess) {
        const auto found = collector.medians.find(figure.benchmark);
        if (found == collector.medians.end())
            continue;  // left out by --benchmark_filter
        const benchmark::BenchmarkReporter::Run& run = found->second;
        const double value = figure.rate ? run.counters.at("items_per_second").value / 1e6
                                         : run.real_accumulated_time / double(run.iterations);
        printRow(figure.label, value, figure.limit, figure.rate ? "M/s" : "s", figure.rate ? "floor" : "target",
                 value / figure.limit, figure.target);
    }
    for (const NotepadFigure& figure : kNotepad)
        printNotepad(collector, figure);
    for (const KeystrokeFigure& figure : kKeystroke) {
        const auto found = collector.medians.find("recovery keystroke/" + std::to_string(figure.mb));
        if (found == collector.medians.end())
            continue;
        const auto& counters = found->second.counters;
        printRow("latest keystroke, copy, " + std::to_string(figure.mb) + " MB", counters.at("program_ms").value,
                 counters.at("floor_ms").value, "ms", "bare QPlainTextEdit",
                 counters.at("extra_ms").value / figure.limitMs, {0, 1});
        printRow("copy on the UI thread, " + std::to_string(figure.mb) + " MB", counters.at("copy_ms").value,
                 figure.limitMs, "ms", "limit", counters.at("copy_ms").value / figure.limitMs, {0, 1});
    }
    return 0;
}
