#pragma once

struct Form1Module;
class Runtime;
class VariantExport;

// The column of eighteen variant lines: appending a finished draw, emptying the list, and
// the delete and clear buttons.
class VariantList {
public:
    VariantList(Form1Module& module, Runtime& runtime, VariantExport& exporter);

    void AddVariant();
    void ClearVariants();
    void Delet();
    void Udalit_Click();
    void Clear_Click();

private:
    Form1Module& m_;
    Runtime& rt_;
    VariantExport& export_;
};
