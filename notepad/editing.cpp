// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad's edit menu: cut, copy, paste and delete, enabled only where they can act.
#include "notepad/frm_medit.h"
#include "runtime/runtime.h"

void frmMEdit::mnuPrEdit_Click()
{
    mnuEPaste.setEnabled(false);
    mnuECut.setEnabled(false);
    mnuECopy.setEnabled(false);
    mnuDell.setEnabled(false);
    if (!rt_.clipboardText().isEmpty())
        mnuEPaste.setEnabled(true);
    if (!Text1.selText().isEmpty()) {
        mnuECut.setEnabled(true);
        mnuECopy.setEnabled(true);
        mnuDell.setEnabled(true);
    }
}

void frmMEdit::mnuECut_Click()
{
    mnuECopy_Click();
    Text1.setSelText(QString());
}

// Clearing first leaves the text form alone on the clipboard.
void frmMEdit::mnuECopy_Click()
{
    rt_.clipboardClear();
    rt_.clipboardSetText(Text1.selText());
}

void frmMEdit::mnuEPaste_Click() { Text1.setSelText(rt_.clipboardText()); }

void frmMEdit::mnuDell_Click() { Text1.setSelText(QString()); }
