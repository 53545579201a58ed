// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/file_menu.h"

#include <utility>

#include <QCoreApplication>

#include "export/export_text.h"
#include "export/title_rule.h"
#include "notepad/notepad.h"
#include "runtime/runtime.h"

// The state members are references, so a write through the view changes the module's own fields,
// and m must outlive the view.
FileMenuView FileMenuView::of(Form1Module& m)
{
    return {.Text = {m.TextArray},
            .window = m.window,
            .signs = LotterySigns::of(m),
            .state = {.LotteryTitle = m.state.LotteryTitle,
                      .MainTop = m.state.MainTop,
                      .VariantLines = m.state.VariantLines}};
}

FileMenu::FileMenu(const FileMenuView& view, Runtime& runtime, Notepad& notepad, FocusReturn& focus)
    : m_(view), rt_(runtime), notepad_(notepad), focus_(focus)
{
    // A notepad that stayed open after its closing save failed ends the program once the
    // user closes it.
    QObject::connect(&notepad_, &Notepad::closed, &connections_, [this] {
        // In an ordinary closing ending_ is still false, and the program goes on.
        if (ending_)
            rt_.End();
    });
    QObject::connect(&notepad_, &Notepad::openEnded, &connections_, [this] {
        // The list is emptied before the loop, so a text that showInNotepad has to queue again
        // goes into a fresh list and not the one being walked.
        for (const NotepadText& shown : std::exchange(waitingForOpen_, {}))
            showInNotepad(shown);
    });
}

void FileMenu::showInNotepad(const NotepadText& shown)
{
    if (notepad_.isOpening()) {
        waitingForOpen_.append(shown);
        return;
    }
    if (shown.keys == Keys::ToNotepad) {
        notepad_.Show();
        notepad_.setText(shown.text);
        return;
    }
    notepad_.showWithoutActivating();
    notepad_.setText(shown.text);
    focus_.Fokus();
}

// The text is made now, from the variants as the user agreed to save them.
void FileMenu::showExport()
{
    // Date and time are read before any queueing, so a text that waits for the notepad carries the
    // moment of the export, not of its display.
    const QString date = rt_.currentDateText();
    const QString time = rt_.currentTimeText();
    showInNotepad({exportText(m_.state.LotteryTitle, m_.state.VariantLines, date, time), Keys::ToStartButton});
}

void FileMenu::Pas()
{
    // The title comes first because showExport reads LotteryTitle when it builds the text.
    setLotteryTitle(m_.signs, m_.state.LotteryTitle, Producer::PasOrSave);
    showExport();
}

void FileMenu::Save_Click()
{
    setLotteryTitle(m_.signs, m_.state.LotteryTitle, Producer::PasOrSave);
    // An empty first box counts as an empty list; the title has been updated by then all the same.
    if (m_.Text(0).text().isEmpty()) {
        m_.state.MainTop =
            qint16(rt_.MsgBox(QCoreApplication::translate("Form1", "Вариантов для сохранения нет."), msg::OkOnly));
        return;
    }
    showExport();
}

bool FileMenu::hasWorkToLose() const { return !m_.Text(0).text().isEmpty() || !notepad_.isEmpty(); }

void FileMenu::Exit_Click()
{
    setLotteryTitle(m_.signs, m_.state.LotteryTitle, Producer::Exit);
    if (!hasWorkToLose()) {
        rt_.End();
        return;
    }
    m_.state.MainTop = qint16(rt_.MsgBox(
        QCoreApplication::translate("Form1", "Закрытие программы.\r\nВы хотите продолжить?"), msg::YesNoQuestion));
    if (m_.state.MainTop == qint16(msg::Yes)) {
        m_.window.hide();
        // Both lines must precede Unload: the closed handler tests ending_, and wasOpen decides
        // which single path ends the program, End here or that handler.
        const bool wasOpen = notepad_.isOpen();
        ending_ = true;
        // A notepad that closes ends the program through its closed signal.
        if (!wasOpen)
            rt_.End();
        else
            notepad_.Unload();
    } else if (m_.state.MainTop == qint16(msg::No)) {
        // No keeps the program running and puts the variants into the notepad; an answer that is
        // neither Yes nor No changes nothing but MainTop.
        showExport();
    }
}

bool FileMenu::Exit_Session()
{
    if (!hasWorkToLose())
        return true;
    // After No on a first request ending_ is still false, so the result is false and the session's
    // end is held back.
    Exit_Click();
    // After Yes the program ends, unless the notepad stayed open after a failed save.
    return ending_ && !notepad_.isOpen();
}

void FileMenu::Open_Click() { showInNotepad({QString(), Keys::ToNotepad}); }
