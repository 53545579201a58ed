// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/focus_and_about.h"

#include <QCoreApplication>

#include "build_info.h"
#include "core/form1_module.h"
#include "runtime/command_button.h"
#include "runtime/runtime.h"
#include "runtime/window_activation.h"

FocusView FocusView::of(Form1Module& m) { return {.Knopka = m.Knopka, .Knopka2 = m.Knopka2, .box = m.box}; }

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
    // The keys come to the button only in the active window: after an export or the
    // notepad's closing, the main window is made the active one.
    if (m_.Knopka.button())
        activateWindowOf(*m_.Knopka.button());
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
