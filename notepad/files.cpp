// The notepad's documents and files: saving, opening, starting anew and closing.
#include "notepad/file_writing.h"
#include "notepad/frm_medit.h"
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
    if (const std::optional<QString> failure = saveNotepadFile(doc_.FileName, Text1.text())) {
        rt_.MsgBox(*failure, msg::OkOnly);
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
    if (!appendFileText(chosen))
        return;
    doc_.FileName = chosen;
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
