// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy and the main window: what it copies, how it is brought back, and the
// changes that make a new copy.
#include <QLineEdit>

#include "mainwin/form1.h"
#include "mainwin/lottery_layouts.h"
#include "notepad/notepad.h"
#include "recovery/recovery_keeper.h"
#include "recovery/window_copy.h"
#include "runtime/text_box_widget.h"

RecoveryCopy Form1::recoveryCopy(bool notepadText, const RecoveryCopy& previous)
{
    return copyOfWindows(m_, notepad_, notepadText, previous);
}

void Form1::restore(const RecoveryCopy& copy)
{
    restoreWindows(copy, m_, notepad_, [this](Lottery lottery) {
        for (const lottery_layouts::Choice& choice : lottery_layouts::choices())
            if (choice.lottery == lottery) {
                (layouts_.*choice.layout)();
                return;
            }
        // EuroJackpot shares the EuroMillions ticket; its toggle label lays it out from there.
        layouts_.Bil5_50();
        layouts_.Label6_Click();
    });
}

// The variant boxes and the counter hold what the copy keeps of the main window; the title
// box changes with every layout.
void Form1::keepRecoveryCopy(RecoveryKeeper& keeper)
{
    const auto watch = [&keeper](TextBox& box) {
        connect(box.box(), &QLineEdit::textChanged, &keeper, &RecoveryKeeper::windowChanged);
    };
    for (int k = 0; k < kVariantSlots; ++k)
        watch(m_.Text(k));
    watch(m_.box);
    watch(m_.Text19);
    connect(&notepad_, &Notepad::changed, &keeper, &RecoveryKeeper::notepadChanged);
}
