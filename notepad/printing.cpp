// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the notepad's text: the print dialog, then the copies one after another in one
// document, which is handed to the printer as the command ends.
#include "notepad/frm_medit.h"
#include "runtime/print_document.h"
#include "runtime/runtime.h"

void frmMEdit::Print_Click()
{
    const std::optional<int> copies = rt_.ShowPrinter();
    if (!copies)
        return;
    PrintDocument document(rt_.printer());
    for (int copy = 1; copy <= *copies; ++copy)
        document.Print(Text1.text());
    document.EndDoc();
}
