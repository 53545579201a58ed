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
#include <utility>
#include <vector>

#include <QApplication>

#include <unistd.h>

#include "startup_pairs.h"

namespace {

constexpr int kPairs = 60;
constexpr double kNone = std::numeric_limits<double>::infinity();

struct Target {
    double low, high;  // the ratio must lie in low..high; 0..kNone: no limit, for information
    bool limits() const { return low > 0 || high != kNone; }
};

std::string targetText(Target t)
{
    char text[32];
    if (!t.limits())
        std::snprintf(text, sizeof text, "none");
    else if (t.low <= 0)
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
    std::printf("%-34s %12s  %-46s %7s  %-10s %s\n", std::string(figure).c_str(), std::string(measured).c_str(),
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
              targetText(target),
              !target.limits() ? "information"
              : inside         ? "inside"
                               : "OUTSIDE");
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
            // A benchmark run once (the memory ones) is its own median.
            const bool median =
                run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1;
            if (median)
                medians[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] = run;
        }
    }
    std::map<std::string, Run> medians;
};

// A median counter of a benchmark, by its name and argument ("notepad save/20"); nothing when
// the benchmark was left out by --benchmark_filter or has no such counter.
std::optional<double> counterOf(const MedianCollector& collector, const std::string& benchmark, const char* name)
{
    const auto found = collector.medians.find(benchmark);
    if (found == collector.medians.end())
        return std::nullopt;
    const auto counter = found->second.counters.find(name);
    if (counter == found->second.counters.end())
        return std::nullopt;
    return counter->second.value;
}

std::string sized(const std::string& benchmark, int arg) { return benchmark + "/" + std::to_string(arg); }

// The random source's numbers a second against the standard distribution's on the same
// engine; the ratio is the median of the turns' ratios.
void printRandom(const MedianCollector& collector, const char* benchmark, const char* label)
{
    const auto programMs = counterOf(collector, benchmark, "program_ms");
    if (!programMs)
        return;
    const double numbers = *counterOf(collector, benchmark, "numbers");
    printRow(label, numbers / *programMs / 1e3, numbers / *counterOf(collector, benchmark, "floor_ms") / 1e3, "M/s",
             "std::uniform_real_distribution", 1 / *counterOf(collector, benchmark, "floor_ratio"), {0.9, kNone});
}

void printDraw(const MedianCollector& collector)
{
    const auto wallMs = counterOf(collector, "draw", "wall_ms");
    if (!wallMs)
        return;
    printRow("20-tick draw, real timer", *wallMs / 1e3, 2.0, "s", "target", *wallMs / 2e3, {0.95, 1.05});
    printRow("draw, processor time", *counterOf(collector, "draw", "program_ms"),
             *counterOf(collector, "draw", "floor_ms"), "ms", "six labels re-texted",
             *counterOf(collector, "draw", "floor_ratio"), {0, 1.15});
    printRow("draw, processor time", *counterOf(collector, "draw", "program_ms"),
             *counterOf(collector, "draw", "text_boxes_ms"), "ms", "six text boxes re-texted",
             *counterOf(collector, "draw", "text_boxes_ratio"), {0, kNone});
}

// The recovery copy: a real draw with the copy kept, against the draw's 2 s; the copy's
// extra delay of the latest keystroke against the bare editor's (the ratio: that extra over
// the limit), and the time one copy keeps the UI thread against the limit, by the text's
// size in MB and the most the copy may add (recovery_bench.cpp).
struct KeystrokeFigure {
    int mb;
    double limitMs;
};
constexpr KeystrokeFigure kKeystroke[] = {{1, 16}, {20, 100}};

void printRecovery(const MedianCollector& collector)
{
    if (const auto found = collector.medians.find("draw with recovery copy"); found != collector.medians.end()) {
        const double seconds = found->second.real_accumulated_time / double(found->second.iterations);
        printRow("20-tick draw, copy kept", seconds, 2.0, "s", "target", seconds / 2.0, {0.95, 1.05});
    }
    for (const KeystrokeFigure& figure : kKeystroke) {
        const std::string benchmark = sized("recovery keystroke", figure.mb);
        const auto programMs = counterOf(collector, benchmark, "program_ms");
        if (!programMs)
            continue;
        const double extraMs = *counterOf(collector, benchmark, "extra_ms");
        const double copyMs = *counterOf(collector, benchmark, "copy_ms");
        printRow("latest keystroke, copy, " + std::to_string(figure.mb) + " MB", *programMs,
                 *counterOf(collector, benchmark, "floor_ms"), "ms", "bare QPlainTextEdit", extraMs / figure.limitMs,
                 {0, 1});
        printRow("copy on the UI thread, " + std::to_string(figure.mb) + " MB", copyMs, figure.limitMs, "ms", "limit",
                 copyMs / figure.limitMs, {0, 1});
    }
}

// The notepad's figures, each repetition pairing the notepad with its floors (notepad_bench.cpp).
struct NotepadFloor {
    const char* counter;  // the floor's turn
    const char* label;
    std::vector<int> mb;  // the sizes at which its ratio is a figure
    Target target;
    bool growth;  // whether the notepad's growth with the size is set against this floor's
};

struct NotepadFigure {
    const char* benchmark;  // without the size
    const char* label;
    std::vector<NotepadFloor> floors;
};

const NotepadFigure kNotepad[] = {
    {"notepad open", "notepad open", {{"floor", "bare QPlainTextEdit", {20}, {0, 1.5}, true}}},
    {"notepad save",
     "notepad save",
     {{"floor", "bare QSaveFile", {20}, {0, kNone}, false},
      {"plain", "toPlainText().toUtf8()", {1, 20, 100}, {0, 0.9}, true}}},
    {"notepad replace", "notepad replace", {{"floor", "bare setPlainText", {20}, {0, 1.5}, true}}},
};
// The notepad's growth from one size to the next may exceed its floor's by this much.
constexpr Target kGrowthTarget{0, 1.25};
constexpr int kGrowthMb[] = {1, 20, 100};

// The notepad against each floor at its sizes, by the median of the turns' ratios; then its
// time a MB at each larger size against that at the size before, which stays about the same
// while the time grows linearly: from the turns at the size before, where the benchmark has
// them ("smaller"), else from the two benchmarks. A floor's time a MB grows too, as the
// document's structures outgrow the processor's caches, by as much as the notepad's and by
// more or less from one run to the next: that growth is information, and the figure is the
// notepad's growth against its floor's in the same turns ("growth_ratio").
void printNotepad(const MedianCollector& collector, const NotepadFigure& figure)
{
    for (const NotepadFloor& floor : figure.floors) {
        for (const int mb : floor.mb) {
            const std::string benchmark = sized(figure.benchmark, mb);
            const std::string floorName = floor.counter;
            if (const auto ms = counterOf(collector, benchmark, "program_ms"))
                printRow(std::string(figure.label) + ", " + std::to_string(mb) + " MB", *ms,
                         *counterOf(collector, benchmark, (floorName + "_ms").c_str()), "ms", floor.label,
                         *counterOf(collector, benchmark, (floorName + "_ratio").c_str()), floor.target);
        }
    }
    for (std::size_t i = 1; i < std::size(kGrowthMb); ++i) {
        const int before = kGrowthMb[i - 1], mb = kGrowthMb[i];
        const auto msBefore = counterOf(collector, sized(figure.benchmark, before), "program_ms");
        const std::string benchmark = sized(figure.benchmark, mb);
        const auto ms = counterOf(collector, benchmark, "program_ms");
        if (!msBefore || !ms)
            continue;
        const auto smallerMs = counterOf(collector, benchmark, "smaller_ms");
        const double perMb = *ms / mb, perMbBefore = smallerMs.value_or(*msBefore) / before;
        const double growth =
            smallerMs ? *counterOf(collector, benchmark, "smaller_ratio") * before / mb : perMb / perMbBefore;
        printRow(std::string(figure.label) + " per MB, " + std::to_string(mb) + " MB", perMb, perMbBefore, "ms/MB",
                 "at " + std::to_string(before) + " MB", growth, {0, kNone});
        const auto growthRatio = counterOf(collector, benchmark, "growth_ratio");
        for (const NotepadFloor& floor : figure.floors) {
            if (!floor.growth || !growthRatio)
                continue;
            const std::string name = floor.counter;
            const double floorGrowth = *counterOf(collector, benchmark, (name + "_ms").c_str())
                                       / *counterOf(collector, benchmark, ("smaller_" + name + "_ms").c_str()) * before
                                       / mb;
            printRow(std::string(figure.label) + " growth, " + std::to_string(before) + "-" + std::to_string(mb)
                         + " MB",
                     growth, floorGrowth, "x", std::string(floor.label) + "'s", *growthRatio, kGrowthTarget);
        }
    }
}

// The open of one long line against that of about 10 MB of 80-character lines.
void printLongLines(const MedianCollector& collector)
{
    const std::pair<int, const char*> lines[] = {{0, "open, a line at the limit"}, {10, "open, a 10 M-character line"}};
    for (const auto& [arg, label] : lines) {
        const std::string benchmark = sized("notepad long line", arg);
        if (const auto ms = counterOf(collector, benchmark, "program_ms"))
            printRow(label, *ms, *counterOf(collector, benchmark, "floor_ms"), "ms", "10 MB of 80-char lines",
                     *counterOf(collector, benchmark, "floor_ratio"), {0, 2.0});
    }
}

// The memory after many exports or replacements against that after the first.
void printMemory(const MedianCollector& collector)
{
    if (const auto last = counterOf(collector, "memory exports/10000", "last_mb")) {
        const double grown = *last - *counterOf(collector, "memory exports/10000", "first_mb");
        printRow("memory growth, 10,000 exports", grown, 5.0, "MB", "limit", grown / 5.0, {0, 1.0});
    }
    if (const auto last = counterOf(collector, "memory replacements/25", "last_mb")) {
        const double first = *counterOf(collector, "memory replacements/25", "first_mb");
        printRow("memory, 25 replacements of 100 MB", *last, first, "MB", "after the first", *last / first, {0, 2.0});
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

// The start-up and its memory against the minimal window, with their limits (none: shown
// for information).
void printStartUp(const char* where, const StartUpFigures& f, Target time, Target memory)
{
    printRow(std::string("start-up to painted, ") + where, f.programMs, f.floorMs, "ms", "minimal window", f.timeRatio,
             time);
    printRow(std::string("peak memory, ") + where, f.programMb, f.floorMb, "MB", "minimal window", f.memoryRatio,
             memory);
}

// Where the start-up is measured: the name printed, the setting given on the command line
// ("--display=:1" for an X server with a window manager, "--wayland=NAME" for a Wayland
// compositor's socket), the environment of the probes, and whether its figures count.
struct StartUpPlace {
    const char* label;
    const char* option;
    std::vector<std::string> (*settings)(const std::string& value);
    bool counts;
};

const StartUpPlace kStartUpPlaces[] = {
    {"offscreen", nullptr, [](const std::string&) { return std::vector<std::string>{"QT_QPA_PLATFORM=offscreen"}; },
     false},
    {"X11, Openbox", "--display=",
     [](const std::string& display) {
         return std::vector<std::string>{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display, "WAYLAND_DISPLAY="};
     },
     true},
    {"Wayland, Weston", "--wayland=",
     [](const std::string& socket) {
         return std::vector<std::string>{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + socket, "DISPLAY="};
     },
     true},
};

}  // namespace

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != arg.npos)
            options[std::string(arg.substr(0, equals + 1))] = arg.substr(equals + 1);
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(withoutPlatformNotices);
    int qtArgc = 1;  // Qt is given none of the arguments
    QApplication app(qtArgc, argv);
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::vector<std::pair<const StartUpPlace*, StartUpFigures>> startUps;
    try {
        for (const StartUpPlace& place : kStartUpPlaces) {
            const auto given = place.option ? options.find(place.option) : options.end();
            if (place.option && given == options.end())
                continue;
            startUps.emplace_back(&place, measureStartUp(LOTTERY_PROBE, FLOOR_PROBE, kPairs,
                                                         place.settings(place.option ? given->second : "")));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    std::printf("\nMedians; start-up and memory over %d paired runs, the rest over its benchmarks' turns, which "
                "alternate with their floors; a ratio to a floor is the median of the turns' ratios.\n",
                kPairs);
    printLine("figure", "program", "against", "ratio", "target", "result");
    for (const auto& [place, figures] : startUps) {
        const Target none{0, kNone};
        printStartUp(place->label, figures, place->counts ? Target{0, 1.15} : none,
                     place->counts ? Target{0, 1.1} : none);
    }
    printRandom(collector, "RandomGenerator::uniform", "random numbers, generator");
    printRandom(collector, "Runtime::Rnd", "random numbers, Runtime::Rnd");
    printDraw(collector);
    for (const NotepadFigure& figure : kNotepad)
        printNotepad(collector, figure);
    printRecovery(collector);
    printLongLines(collector);
    printMemory(collector);
    return 0;
}
