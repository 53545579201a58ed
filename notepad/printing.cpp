// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the notepad's text: the print dialog, then the copies one after another in one
// document, which is handed to the printer as the command ends.
#include "notepad/frm_medit.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "runtime/print_document.h"
#include "runtime/runtime.h"

void frmMEdit::Print_Click()
{
    const std::optional<int> copies = rt_.ShowPrinter();
    if (!copies)
        return;
    // The print job is named after the document's file, as the queue and a PDF show it.
    const QString name = doc_.FileName.isEmpty() ? QCoreApplication::translate("frmMEdit", "Блокнот")
                                                 : QFileInfo(doc_.FileName).fileName();
    PrintDocument document(rt_, name);
    for (int copy = 1; copy <= *copies; ++copy)
        document.Print(Text1.text());
    document.EndDoc();
}
