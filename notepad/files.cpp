// The notepad's documents and files: saving, opening, starting anew and closing.
#include <QSaveFile>

#include "notepad/file_failure_text.h"
#include "notepad/file_reading.h"
#include "notepad/frm_medit.h"
#include "notepad/text_file_format.h"
#include "runtime/runtime.h"

namespace {

const QString kQuestionTitle = QStringLiteral("Вопрос");

QString fileCaption(const QString& path) { return QStringLiteral("Адрес Файла - ") + path; }

}  // namespace

bool frmMEdit::chooseSaveName()
{
    CommonDialog2.fileName.clear();
    CommonDialog2.defaultExt = QStringLiteral("txt");
    CommonDialog2.filter = QStringLiteral("*.txt");
    const QString chosen = rt_.ShowSave(CommonDialog2);
    if (chosen.isEmpty())
        return false;
    doc_.FileName = chosen;
    return true;
}

frmMEdit::SaveResult frmMEdit::writeDocument()
{
    // Written aside and put in place only when complete: a failure leaves an old file intact.
    QSaveFile file(doc_.FileName);
    if (!file.open(QIODevice::WriteOnly) || !writeNotepadFile(file, Text1.text()) || !file.commit()) {
        // A write cut short reports no error of its own: the disk took only part of the bytes.
        const QFileDevice::FileError error =
            file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
        rt_.MsgBox(saveFailureText(doc_.FileName, error), msg::OkOnly);
        return SaveResult::Failed;
    }
    setWindowTitle(fileCaption(doc_.FileName));
    doc_.Changed = false;
    rt_.MsgBox(QStringLiteral("Файл сохранен"), msg::OkOnly);
    return SaveResult::Saved;
}

frmMEdit::SaveResult frmMEdit::SaveFile()
{
    if (!doc_.Changed)
        return SaveResult::Unchanged;
    if (doc_.FileName.isEmpty() && !chooseSaveName())
        return SaveResult::Cancelled;
    return writeDocument();
}

void frmMEdit::mnuFSaveAs_Click()
{
    if (Text1.isEmpty()) {
        rt_.MsgBox(QStringLiteral("Файл пустой"), msg::OkOnly);
        return;
    }
    if (chooseSaveName())
        writeDocument();
}

void frmMEdit::Save_Click() { SaveFile(); }

void frmMEdit::Open_Click()
{
    CommonDialog2.fileName = QStringLiteral("*.txt");
    const QString chosen = rt_.ShowOpen(CommonDialog2);
    if (chosen.isEmpty())
        return;
    // Nothing changes unless the whole file has been read, so a later save cannot overwrite
    // a file that was never read.
    const std::variant<QString, OpenFailure> read = readNotepadFile(chosen);
    if (const OpenFailure* failure = std::get_if<OpenFailure>(&read)) {
        rt_.MsgBox(openFailureText(chosen, *failure), msg::OkOnly);
        return;
    }
    doc_.FileName = chosen;
    // The lines are added to the text in one assignment.
    const QString& lines = std::get<QString>(read);
    if (!lines.isEmpty())
        Text1.setText(Text1.text() + lines);
    setWindowTitle(fileCaption(doc_.FileName));
    doc_.Changed = false;
}

void frmMEdit::mnuFNew_Click()
{
    if (!Text1.isEmpty() && doc_.Changed
        && rt_.MsgBox(QStringLiteral("Сохранить изменения?"), msg::YesNoWarning, kQuestionTitle) == msg::Yes) {
        SaveFile();
        return;
    }
    Text1.setText(QString());
}

void frmMEdit::Exit_Click() { close(); }

bool frmMEdit::ExitFile()
{
    if (!Text1.isEmpty() && doc_.Changed
        && rt_.MsgBox(QStringLiteral("Сохранить текстовый файл?"), msg::YesNoWarning, kQuestionTitle) == msg::Yes
        && SaveFile() == SaveResult::Failed)
        return false;  // the window stays open with its text, so the failed save loses nothing
    Text1.setText(QStringLiteral(" "));
    return true;
}

void frmMEdit::Text1_Change() { doc_.Changed = true; }
