#pragma once

#include "core/outcalls.h"

struct Form1Module;
class Notepad;
class Runtime;

// The main window's "Файл" menu and the export of the variants into the notepad.
class FileMenu : public VariantExport {
public:
    FileMenu(Form1Module& module, Runtime& runtime, Notepad& notepad);

    void Pas() override;
    void Save_Click();
    void Exit_Click();
    void Open_Click();

    // The desktop session is ending (the user logs out): with variants or notepad text this
    // asks as «Выход» does. False when the program goes on, so that the logout is cancelled.
    bool hasWorkToLose() const;
    bool Exit_Session();

private:
    // Shows the notepad with the export text, replacing whatever it held.
    void showExport();

    Form1Module& m_;
    Runtime& rt_;
    Notepad& notepad_;
    bool ending_ = false;  // the user has agreed to leave; the program ends when the notepad closes
};
