// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Whole-process figures of the program against the minimal window, each program started
// afresh with the paint report linked in (see idle_report.cpp).
struct StartUpFigures {
    double programMs, floorMs, timeRatio;    // process start to painted and idle: medians, median pair ratio
    double programMb, floorMb, memoryRatio;  // peak resident memory then: the same
};

// Runs the two probes in turns, pairs times (plus one unrecorded warm-up pair), in the
// inherited environment with the given settings ("NAME=value": the Qt platform, the display)
// put in place of those it has.
StartUpFigures measureStartUp(const std::string& program, const std::string& floor, int pairs,
                              const std::vector<std::string>& settings);
