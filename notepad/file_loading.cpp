// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file into the notepad's text, with a progress dialog for a long one.
#include "notepad/file_failure_text.h"
#include "notepad/file_reading.h"
#include "notepad/file_writing.h"
#include "notepad/frm_medit.h"
#include "runtime/runtime.h"

namespace {

// "1 байт", "2 байта", "5 байт": the form of the word that goes with the number.
QString bytesText(qint64 count)
{
    const qint64 lastTwo = count % 100, last = count % 10;
    const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    return QString::number(count) + (few ? QStringLiteral(" байта") : QStringLiteral(" байт"));
}

}  // namespace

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
            rt_.startProgress(QStringLiteral("Открывается файл\n") + path, text.lines.size());
        const bool changed = doc_.Changed;
        if (!Text1.appendText(text.lines, [&](qsizetype added) { return progress->advance(added); })) {
            doc_.Changed = changed;
            return false;
        }
    }
    if (text.replacedBytes > 0)
        rt_.MsgBox(QStringLiteral("Файл открыт как текст UTF-8. Байты не по правилам UTF-8 (%1) заменены знаком "
                                  "«\uFFFD»; при сохранении в файл будет записан этот знак.")
                       .arg(bytesText(text.replacedBytes)),
                   msg::OkOnly);
    return true;
}
