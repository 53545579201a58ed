// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <future>
#include <thread>

// Reads the desktop's font configuration on a thread of its own, from the program's start
// until the first text needs it: reading it takes longer than anything else before the
// first text, and the application's connection to the display does not need it. Once the
// application exists, the same thread fills Qt's font database from that configuration.
// Where Qt does not read its fonts through fontconfig, this does nothing.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader() { wait(); }
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    // Tells the reader that the application object has been made; the font database,
    // which belongs to the application's platform, can be filled only after that.
    void applicationCreated() { answer(true); }

    // Returns once the configuration has been read, and the font database filled if the
    // application was there; Qt would do either itself if it needed a font before then.
    void wait();

private:
    void answer(bool applicationThere);

    std::promise<bool> application_;
    bool answered_ = false;
    std::thread reader_;
};
