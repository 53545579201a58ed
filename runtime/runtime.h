// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "runtime/file_dialog_request.h"

class QWidget;

// Message-box styles and answers, by their numbers; a style is no answer, nor an answer a
// style. Their names are also the namespace's own: msg::YesNoQuestion, msg::Yes.
namespace msg {
enum class Style { OkOnly = 0, YesNoQuestion = 36, YesNoWarning = 52 };
enum class Answer { Ok = 1, Yes = 6, No = 7 };
using enum Style;
using enum Answer;
}  // namespace msg

// The title every window and untitled message box of the program carries.
QString applicationTitle();

// A long job's sign of life (Runtime::startProgress).
class Progress {
public:
    virtual ~Progress() = default;
    // How far the job has come, out of its total; lets the windows repaint. False once the
    // user has cancelled.
    virtual bool advance(qint64 done) = 0;
};

// Everything modal or from the outside world that the windows use. The program runs on
// the Qt implementation; tests answer through a scripted one and read what was asked.
class Runtime {
public:
    virtual ~Runtime() = default;

    // A modal message box; an empty title shows the application's title.
    virtual msg::Answer MsgBox(const QString& prompt, msg::Style style = msg::OkOnly, const QString& title = {}) = 0;

    // Ends the program at once.
    virtual void End() = 0;

    // Seeds the random source afresh.
    virtual void Randomize() = 0;
    // A uniform random number, 0 <= r < 1 whatever the source returns.
    float Rnd();

    // The current date in the system's short form and the time with seconds.
    virtual QString currentDateText() = 0;
    virtual QString currentTimeText() = 0;

    // The open and save dialogs: the chosen file's full path, empty when cancelled.
    virtual QString ShowOpen(const FileDialogRequest& request) = 0;
    virtual QString ShowSave(const FileDialogRequest& request) = 0;

    // Shows how a long job goes: a dialog with the label, a bar and a cancel button, modal to
    // the whole program, once the job has run for about half a second. It closes with the
    // object returned.
    virtual std::unique_ptr<Progress> startProgress(const QString& label, qint64 total) = 0;

    // The print dialog: the number of copies chosen, nothing when cancelled. The printer is
    // left to print every page once; the caller prints the copies itself.
    virtual std::optional<int> ShowPrinter() = 0;
    // Prints the lines on that printer as one document named name: in the printer's default
    // font, a line too long for the page wrapping onto the next.
    virtual void print(const QString& name, const QStringList& lines) = 0;

    // The font dialog, opened at the given font (in another family when that one has no
    // styles): the chosen font, nothing when cancelled.
    virtual std::optional<QFont> ShowFont(const QFont& current) = 0;

    // The clipboard, in its text form; the text is empty when it holds none.
    virtual void clipboardClear() = 0;
    virtual void clipboardSetText(const QString& text) = 0;
    virtual QString clipboardText() = 0;

    // The window whose command is running, to which the message boxes and dialogs shown now
    // belong: they are modal to it and stand over it. None: the window the user works in.
    QWidget* dialogOwner() const;

protected:
    virtual float uniform() = 0;

private:
    friend class DialogOwner;
    QPointer<QWidget> dialogOwner_;
};

// While it lives, the runtime's message boxes and dialogs belong to the given window.
class DialogOwner {
public:
    DialogOwner(Runtime& runtime, QWidget* window);
    ~DialogOwner();
    DialogOwner(const DialogOwner&) = delete;
    DialogOwner& operator=(const DialogOwner&) = delete;

private:
    Runtime& rt_;
    QPointer<QWidget> previous_;
};
