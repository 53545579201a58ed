/*
 * Shows a two-line About message, its second line joined at compile time from the build's macros.
 */
#include "build_info.h"
#include "core/form1.h"
#include "runtime/runtime.h"

void Form1::About_Click()
{
    rt_.MsgBox(QStringLiteral("Генератор лотерейных номеров, версия v.6, создан на C++ и Qt.\r\n")
                   + QStringLiteral("Автор: " LOTTERY_AUTHOR ", " LOTTERY_WEB_ADDRESS ", " LOTTERY_EMAIL),
               msg::OkOnly);
}
