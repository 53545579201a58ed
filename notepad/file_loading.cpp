// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file into the notepad's text, with a progress dialog for a long one.
#include "notepad/file_failure_text.h"
#include "notepad/file_reading.h"
#include "notepad/file_writing.h"
#include "notepad/frm_medit.h"
#include "runtime/runtime.h"

bool frmMEdit::appendFileText(const QString& path)
{
    removeLeftoverSaves(path);
    // Nothing changes unless the whole file has been read, so a later save cannot overwrite
    // a file that was never read.
    const std::variant<NotepadText, OpenFailure> read = readNotepadFile(path);
    if (const OpenFailure* failure = std::get_if<OpenFailure>(&read)) {
        rt_.MsgBox(openFailureText(path, *failure), msg::OkOnly);
        return false;
    }
    const NotepadText& text = std::get<NotepadText>(read);
    {
        // The bar shows the characters added; a cancel takes them out again and leaves Changed
        // as it was, which the additions set. The dialog is gone before any message shows.
        const std::unique_ptr<Progress> progress =
            rt_.startProgress(tr("Открывается файл\n") + path, text.lines.size());
        const bool changed = doc_.Changed;
        if (!Text1.appendText(text.lines, [&](qsizetype added) { return progress->advance(added); })) {
            doc_.Changed = changed;
            return false;
        }
    }
    if (text.replacedBytes > 0)
        // The count's word takes the Russian plural form from the Russian translation.
        rt_.MsgBox(tr("Файл открыт как текст UTF-8. Байты не по правилам UTF-8 (%n байт) заменены знаком "
                      "«�»; при сохранении в файл будет записан этот знак.",
                      nullptr, int(text.replacedBytes)),
                   msg::OkOnly);
    return true;
}
