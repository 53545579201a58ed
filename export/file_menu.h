#pragma once

#include "core/outcalls.h"

struct Form1Module;
class Runtime;

// The main window's "Файл" menu and the export of the variants.
class FileMenu : public VariantExport {
public:
    FileMenu(Form1Module& module, Runtime& runtime) : m_(module), rt_(runtime) {}

    void Pas() override;
    void Exit_Click();

private:
    Form1Module& m_;
    Runtime& rt_;
};
