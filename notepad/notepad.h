// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "notepad/frm_medit.h"
#include "notepad/notepad_document.h"

class Runtime;

// The notepad as the rest of the program sees it: it owns the document, which lives as
// long as the program, and creates the window when it is shown and destroys it when it
// is closed.
class Notepad : public QObject {
    Q_OBJECT
public:
    explicit Notepad(Runtime& runtime, QObject* parent = nullptr);
    ~Notepad() override;

    // Creates the window when it is closed (empty text, first caption), shows and raises it,
    // and makes it the active window.
    void Show();
    // As Show, but the window the user works in stays the active one.
    void showWithoutActivating();
    // The text of Text1; empty while the window is closed.
    QString text() const;
    bool isEmpty() const;
    // Replaces the whole text in one assignment, which sets Changed and which Undo takes
    // back in one step. Does nothing while the window is closed: show it first.
    void setText(const QString& text);
    // Closes the window through ExitFile; false when it stayed open, the save after Yes not
    // having happened.
    bool Unload();
    bool isOpen() const { return !window_.isNull(); }
    // Whether the window is reading a file into its text (frmMEdit::isOpening); nothing else
    // may change the text then.
    bool isOpening() const { return window_ && window_->isOpening(); }
    // The open window, or nullptr.
    frmMEdit* window() const { return window_.data(); }
    NotepadDocument& document() { return document_; }

signals:
    // The window has closed, whichever way it was closed.
    void closed();
    // The window's Open has ended.
    void openEnded();

private:
    void showWindow(bool activate);

    Runtime& rt_;
    NotepadDocument document_;
    // Cleared as the window closes, and by its destruction whatever destroys it.
    QPointer<frmMEdit> window_;
};
