// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QList>
#include <QObject>
#include <QString>

#include "core/control_arrays.h"
#include "core/lottery_signs.h"
#include "core/outcalls.h"

class Notepad;
class Runtime;

// What the file menu and the export touch: the variant boxes, which tell whether there is
// anything to save, the window, the lottery signs for the title, and their state fields.
struct FileMenuView {
    TextBoxArray Text;
    Window& window;
    LotterySigns signs;
    struct State {
        QString& LotteryTitle;
        qint16& MainTop;
        const std::array<QString, kVariantSlots>& VariantLines;
    } state;

    static FileMenuView of(Form1Module& m);
};

// The main window's "Файл" menu and the export of the variants into the notepad.
class FileMenu final : public VariantExport {
public:
    FileMenu(const FileMenuView& view, Runtime& runtime, Notepad& notepad, FocusReturn& focus);

    void Pas() override;
    void Save_Click();
    void Exit_Click();
    void Open_Click();

    // The desktop session is ending (the user logs out): with variants or notepad text this
    // asks as «Выход» does. False when the program goes on, so that the logout is cancelled.
    bool hasWorkToLose() const;
    bool Exit_Session();

private:
    // Where the keys go once the notepad shows a text: an export leaves them with the main
    // window's start button, for the next draw; «Открыть Блокнот» gives them to the notepad.
    enum class Keys { ToStartButton, ToNotepad };
    struct NotepadText {
        QString text;
        Keys keys;
    };

    // Shows the notepad with the export text, replacing whatever it held.
    void showExport();
    // Shows the notepad with text in place of whatever it held; while the notepad reads a
    // file, once it has ended, so that nothing is mixed into the file's text.
    void showInNotepad(const NotepadText& shown);

    FileMenuView m_;
    Runtime& rt_;
    Notepad& notepad_;
    FocusReturn& focus_;
    bool ending_ = false;                // the user has agreed to leave; the program ends when the notepad closes
    QList<NotepadText> waitingForOpen_;  // texts to show once the notepad's open has ended, in order
    // Holds the connection to the notepad's closing, which goes with the menu.
    QObject connections_;
};
