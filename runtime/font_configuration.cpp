// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/font_configuration.h"

#include <QFontDatabase>
#include <QStringList>

#ifdef LOTTERY_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigurationReader::FontConfigurationReader()
{
#ifdef LOTTERY_HAVE_FONTCONFIG
    // Fontconfig keeps the configuration it reads for the whole process, where Qt finds it;
    // Qt's font database too is one for all threads, and safe to fill from any of them.
    reader_ = std::thread([application = application_.get_future()]() mutable {
        FcInit();
        if (application.get())
            QFontDatabase::families();
    });
#endif
}

void FontConfigurationReader::answer(bool applicationThere)
{
    if (answered_)
        return;
    answered_ = true;
    application_.set_value(applicationThere);
}

void FontConfigurationReader::wait()
{
    answer(false);
    if (reader_.joinable())
        reader_.join();
}
