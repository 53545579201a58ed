// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/desktop_session.h"

#include <QtGlobal>

QString missingDesktopSession()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A variable set to an empty text counts as not given. Any one of the three is enough:
    // QT_QPA_PLATFORM=offscreen passes with no display at all.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return QStringLiteral("Генератору лотерейных номеров нужен сеанс рабочего стола: "
                              "не задан ни DISPLAY, ни WAYLAND_DISPLAY.");
#endif
    return {};
}
