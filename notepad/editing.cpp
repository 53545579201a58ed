// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad's edit menu: cut, copy, paste and delete, enabled only where they can act, and
// the limit of every paste.
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "notepad/file_failure_text.h"
#include "notepad/frm_medit.h"
#include "notepad/paste_limit.h"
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

void frmMEdit::mnuEPaste_Click()
{
    const QString pasted = rt_.clipboardText();
    if (pasteFits(pasted))
        Text1.setSelText(pasted);
}

// The whole text is measured only when a quick bound (three bytes a character) leaves doubt.
bool frmMEdit::pasteFits(const QString& pasted)
{
    const SavedSize added = savedSizeOf(pasted);
    const QTextDocument& document = *Text1.edit()->document();
    const QTextCursor cursor = Text1.edit()->textCursor();
    const QTextBlock first = document.findBlock(cursor.selectionStart());
    const QTextBlock last = document.findBlock(cursor.selectionEnd());
    const LineAround around{cursor.selectionStart() - first.position(),
                            last.position() + last.length() - 1 - cursor.selectionEnd()};
    const SavedSize bound{3 * qint64(document.characterCount()), qint64(document.blockCount())};
    if (!pasteBeyondLimits(bound, {}, added, around))
        return true;
    const std::optional<OpenFailure> beyond =
        pasteBeyondLimits(savedSizeOf(Text1.text()), savedSizeOf(Text1.selText()), added, around);
    if (!beyond)
        return true;
    rt_.MsgBox(pasteRefusalText(*beyond), msg::OkOnly);
    return false;
}

void frmMEdit::mnuDell_Click() { Text1.setSelText(QString()); }
