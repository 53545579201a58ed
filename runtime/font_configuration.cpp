// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/font_configuration.h"

#include <QFontDatabase>
#include <QStringList>

#ifdef LOTTERY_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

FontConfigurationReader::FontConfigurationReader()
{
#ifdef LOTTERY_HAVE_FONTCONFIG
#ifdef __GLIBC__
    // The reading allocates from the program's one heap: in a heap of its own thread, the
    // memory it frees again would stay with that heap for the program's life (0.2 MB here).
    mallopt(M_ARENA_MAX, 1);
#endif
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
