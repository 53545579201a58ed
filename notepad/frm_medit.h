// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include "notepad/notepad_document.h"
#include "runtime/controls.h"
#include "runtime/file_dialog_request.h"
#include "runtime/multiline_text_box.h"

class Runtime;

// The notepad window: its controls by name, the settings of its common dialog and its
// procedures. The document it edits belongs to the caller and outlives the window.
class frmMEdit : public QMainWindow {
    Q_OBJECT
public:
    frmMEdit(Runtime& runtime, NotepadDocument& document);
    ~frmMEdit() override;

    // --- Controls ---------------------------------------------------------------
    MultiLineTextBox Text1;
    MenuItem mnuFNew, Open, Save, mnuFSaveAs, Print, Exit;
    MenuItem mnuPrEdit, mnuECut, mnuECopy, mnuEPaste, mnuDell;
    MenuItem Font;

    // The open and save dialogs' settings; each one changed stays for the later dialogs.
    FileDialogRequest CommonDialog2;

    NotepadDocument& document() const { return doc_; }

    // --- Documents and files ------------------------------------------------------
    enum class SaveResult { Unchanged, Cancelled, Saved, Failed };
    SaveResult SaveFile();
    // Runs as the window closes: whether it may close, which a save after Yes that did not
    // happen refuses.
    bool ExitFile();
    void mnuFNew_Click();
    void Open_Click();
    void Save_Click();
    void mnuFSaveAs_Click();
    void Exit_Click();
    void Text1_Change();
    // Whether Open is reading a file into the text; its progress dialog lets timers and
    // their message boxes run meanwhile.
    bool isOpening() const { return opening_; }

    // --- Editing, printing, font and fitting --------------------------------------
    void mnuPrEdit_Click();
    void mnuECut_Click();
    void mnuECopy_Click();
    void mnuEPaste_Click();
    void mnuDell_Click();
    void Print_Click();
    void Font_Click();
    void Form_Resize();

signals:
    // The window has closed; it is destroyed soon after.
    void unloaded();
    // Open has ended, whether it added the file, failed or was cancelled.
    void openEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The save dialog, offering the given name: the name chosen, empty when cancelled.
    QString chooseSaveName(const QString& offered);
    // Adds the text of the file at path to Text1, telling the user what kept it from opening or
    // what had to be replaced; false, with Text1 and Changed as they were, when nothing was
    // added: the file could not be opened or the user cancelled.
    bool appendFileText(const QString& path);
    // Writes the document to path and tells the user how that went; path becomes FileName
    // when the file holds the text.
    SaveResult writeDocument(const QString& path);
    // Whether pasted, put in place of the selection, leaves a text that the notepad's own open
    // takes back; tells the user why not when it does not.
    bool pasteFits(const QString& pasted);
    // Whether the caption shows FileName, so that a save can go there without a dialog.
    bool captionNamesTheFile() const;

    Runtime& rt_;
    NotepadDocument& doc_;
    bool placed_ = false;
    bool opening_ = false;
};
