// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Reads the desktop's font configuration on a thread of its own, from the program's start
// until the first text needs it: reading it takes longer than anything else before the
// first text, and the application's connection to the display does not need it. Where Qt
// does not read its fonts through fontconfig, this does nothing.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader() { wait(); }
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    // Returns once the configuration has been read; Qt would read it a second time itself
    // if it needed a font before then.
    void wait();

private:
    std::thread reader_;
};
