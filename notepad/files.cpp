// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad's documents and files: saving, opening, starting anew and closing.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include "notepad/file_stamp.h"
#include "notepad/file_writing.h"
#include "notepad/frm_medit.h"
#include "runtime/runtime.h"

namespace {

QString questionTitle() { return QCoreApplication::translate("frmMEdit", "Вопрос"); }

// The path as the system writes it: with backslashes on Windows.
QString fileCaption(const QString& path)
{
    return QCoreApplication::translate("frmMEdit", "Адрес Файла - ") + QDir::toNativeSeparators(path);
}

// The open and save dialogs start in the folder of the document's file; before it has one,
// the runtime chooses.
QString folderOf(const QString& path) { return path.isEmpty() ? QString() : QFileInfo(path).absolutePath(); }

}  // namespace

QString frmMEdit::chooseSaveName(const QString& offered)
{
    CommonDialog2.fileName = offered;
    CommonDialog2.folder = folderOf(doc_.FileName);
    CommonDialog2.defaultExt = QStringLiteral("txt");
    CommonDialog2.filter = QStringLiteral("*.txt");
    return rt_.ShowSave(CommonDialog2);
}

// FileName is the file's only once the file holds the text, so that the caption always
// shows where the next save goes.
frmMEdit::SaveResult frmMEdit::writeDocument(const QString& path)
{
    if (const std::optional<QString> failure = saveNotepadFile(path, Text1.rawText())) {
        rt_.MsgBox(*failure, msg::OkOnly);
        return SaveResult::Failed;
    }
    doc_.FileName = path;
    doc_.fileStamp = stampOf(path);
    setWindowTitle(fileCaption(doc_.FileName));
    doc_.Changed = false;
    emit saved();
    rt_.MsgBox(tr("Файл сохранен"), msg::OkOnly);
    return SaveResult::Saved;
}

bool frmMEdit::captionNamesTheFile() const
{
    return !doc_.FileName.isEmpty() && windowTitle() == fileCaption(doc_.FileName);
}

// Writes at once only into the file that the caption shows. Otherwise (untitled, or the
// window was closed and shown again) the save dialog offers the file used last, and the
// dialog's own question guards it.
frmMEdit::SaveResult frmMEdit::SaveFile()
{
    if (!doc_.Changed)
        return SaveResult::Unchanged;
    if (!captionNamesTheFile()) {
        const QString chosen = chooseSaveName(doc_.FileName);
        return chosen.isEmpty() ? SaveResult::Cancelled : writeDocument(chosen);
    }
    if (stampOf(doc_.FileName) != doc_.fileStamp
        && rt_.MsgBox(tr("Файл изменён другой программой. Записать поверх?"), msg::YesNoWarning, questionTitle())
               != msg::Yes)
        return SaveResult::Cancelled;
    return writeDocument(doc_.FileName);
}

void frmMEdit::mnuFSaveAs_Click()
{
    if (Text1.isEmpty()) {
        rt_.MsgBox(tr("Файл пустой"), msg::OkOnly);
        return;
    }
    const QString chosen = chooseSaveName(QString());
    if (!chosen.isEmpty())
        writeDocument(chosen);
}

void frmMEdit::Save_Click() { SaveFile(); }

void frmMEdit::Open_Click()
{
    CommonDialog2.fileName = QStringLiteral("*.txt");
    CommonDialog2.folder = folderOf(doc_.FileName);
    const QString chosen = rt_.ShowOpen(CommonDialog2);
    if (chosen.isEmpty())
        return;
    opening_ = true;
    const auto ended = qScopeGuard([this] {
        opening_ = false;
        emit openEnded();
    });
    // Typed text that no file holds stays unsaved after the file is added to it.
    const bool unsaved = doc_.Changed && !Text1.isEmpty();
    // Taken before reading: a change made while the file is read shows at the next save.
    const FileStamp stamp = stampOf(chosen);
    if (!appendFileText(chosen))
        return;
    doc_.FileName = chosen;
    doc_.fileStamp = stamp;
    setWindowTitle(fileCaption(doc_.FileName));
    doc_.Changed = unsaved;
}

void frmMEdit::mnuFNew_Click()
{
    if (!Text1.isEmpty() && doc_.Changed
        && rt_.MsgBox(tr("Сохранить изменения?"), msg::YesNoWarning, questionTitle()) == msg::Yes) {
        SaveFile();
        return;
    }
    Text1.setText(QString());
}

void frmMEdit::Exit_Click() { close(); }

// After Yes the window closes only once the text is saved: a cancelled dialog, a refused
// overwrite or a failed write keeps it open with its text.
bool frmMEdit::ExitFile()
{
    if (!Text1.isEmpty() && doc_.Changed
        && rt_.MsgBox(tr("Сохранить текстовый файл?"), msg::YesNoWarning, questionTitle()) == msg::Yes
        && SaveFile() != SaveResult::Saved)
        return false;
    Text1.setText(QStringLiteral(" "));
    return true;
}

void frmMEdit::Text1_Change() { doc_.Changed = true; }
