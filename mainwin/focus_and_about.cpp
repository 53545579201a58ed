// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/focus_and_about.h"

#include <QCoreApplication>

#include "build_info.h"
#include "core/form1_module.h"
#include "runtime/runtime.h"

FocusView FocusView::of(Form1Module& m) { return {m.Knopka, m.Knopka2, m.box}; }

void FocusAndAbout::focusStartButton(Button& button)
{
    if (button.enabled())
        button.setFocus();
    else
        m_.box.setFocus();
}

void FocusAndAbout::Fokus()
{
    if (m_.Knopka.visible())
        focusStartButton(m_.Knopka);
    if (m_.Knopka2.visible())
        focusStartButton(m_.Knopka2);
}

void FocusAndAbout::Text_GotFocus(int) { focusStartButton(m_.Knopka.visible() ? m_.Knopka : m_.Knopka2); }

void FocusAndAbout::shar_Click(int) { Fokus(); }

void FocusAndAbout::About_Click()
{
    rt_.MsgBox(QCoreApplication::translate(
                   "Form1", "Генератор лотерейных номеров, версия v.%1, создан на C++ и Qt.\r\nАвтор: %2")
                   .arg(QStringLiteral(LOTTERY_VERSION_MAJOR),
                        QStringLiteral(LOTTERY_AUTHOR ", " LOTTERY_WEB_ADDRESS ", " LOTTERY_EMAIL)),
               msg::OkOnly);
}
