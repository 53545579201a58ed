// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup_pairs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a program and a floor program as child processes by turns and reduces their start-up
// times and peak memory to medians. Each child gets the caller's environment with the settings
// laid over it and answers with one line on its standard output, which is set against a clock
// reading taken here just before the spawn. A run that fails throws, which ends the whole
// measurement without figures.
extern char** environ;

namespace {

struct Run {
    double ms;
    double mb;
};

// Sorts its own copy, so the caller's order stays. Needs at least one value; an even count
// averages the middle two, so 1, 2, 4, 9 gives 3.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The inherited environment with the settings in place of the variables they name.
std::vector<std::string> probeEnvironment(const std::vector<std::string>& settings)
{
    // The name keeps its '=', so that a setting for AB does not displace a variable A.
    const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=') + 1); };
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        if (std::none_of(settings.begin(), settings.end(),
                         [&](const std::string& setting) { return nameOf(setting) == nameOf(entry); }))
            env.push_back(entry);
    }
    env.insert(env.end(), settings.begin(), settings.end());
    return env;
}

// Starts the probe and reads its report: the time from just before the start to the idle
// event loop, and the peak resident memory then. The probe's messages go to /dev/null.
Run runProbe(const std::string& program, const std::vector<std::string>& env)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // These pointers reach into env's strings, which must stay unchanged until the spawn returns.
    std::vector<char*> envp;
    for (const std::string& entry : env)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go before the read below, or a child that dies silently would
    // never bring end of file.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + program);
    }

    char line[128] = {};
    FILE* report = fdopen(out[0], "r");
    const bool read = std::fgets(line, sizeof line, report) != nullptr;
    std::fclose(report);
    int status = 0;
    waitpid(pid, &status, 0);

    long long idleNs = 0;
    long peakKb = 0;
    if (!read || std::sscanf(line, "%lld %ld", &idleNs, &peakKb) != 2 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not report an idle start-up");
    // Both readings must come from the same monotonic clock: a start at 5,000,000,000 ns and idle
    // at 5,250,000,000 ns give 250 ms.
    const double ms = (idleNs - std::chrono::nanoseconds(start.time_since_epoch()).count()) / 1e6;
    return {ms, peakKb / 1024.0};
}

}  // namespace

StartUpFigures measureStartUp(const std::string& program, const std::string& floor, int pairs,
                              const std::vector<std::string>& settings)
{
    const std::vector<std::string> env = probeEnvironment(settings);
    // One run of each is discarded, so that first-time loading from disk falls on no pair.
    runProbe(program, env);
    runProbe(floor, env);

    std::vector<double> programMs, floorMs, timeRatios, programMb, floorMb, memoryRatios;
    for (int i = 0; i < pairs; ++i) {
        // Turns alternate who goes first, so that a drift in the machine's load falls on both.
        Run p{}, f{};
        if (i % 2 == 0) {
            p = runProbe(program, env);
            f = runProbe(floor, env);
        } else {
            f = runProbe(floor, env);
            p = runProbe(program, env);
        }
        programMs.push_back(p.ms);
        floorMs.push_back(f.ms);
        timeRatios.push_back(p.ms / f.ms);
        programMb.push_back(p.mb);
        floorMb.push_back(f.mb);
        memoryRatios.push_back(p.mb / f.mb);
    }
    // The ratios are medians of each pair's ratio, not ratios of the medians: times 100/50,
    // 300/100 and 200/40 give 3, where the medians 200 and 50 would give 4.
    return {median(programMs), median(floorMs), median(timeRatios),
            median(programMb), median(floorMb), median(memoryRatios)};
}
