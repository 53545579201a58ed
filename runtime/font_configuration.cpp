// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/font_configuration.h"

#ifdef LOTTERY_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigurationReader::FontConfigurationReader()
{
#ifdef LOTTERY_HAVE_FONTCONFIG
    // Fontconfig keeps the configuration it reads for the whole process, where Qt finds it.
    reader_ = std::thread([] { FcInit(); });
#endif
}

void FontConfigurationReader::wait()
{
    if (reader_.joinable())
        reader_.join();
}
