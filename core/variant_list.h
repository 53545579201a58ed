// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QString>

#include "core/control_arrays.h"
#include "core/lottery_signs.h"

class Runtime;
class VariantExport;

// What the variant list touches: the variant and extra boxes, the balls, the counter, the
// delete button, the drawing, the lottery signs for the line, and its state fields.
struct VariantListView {
    TextBoxArray Text;
    BallBoxes shar;
    TextBox& box;
    Button& Udalit;
    Canvas& drawing;
    LotterySigns signs;
    struct State {
        std::array<QString, kVariantSlots>& VariantLines;
        const QString &Num1Str, &Num2Str, &Num3Str, &Num4Str, &Num5Str, &Num6Str, &Extra2Str;
        qint16& MainTop;
        qint16& Idx;
    } state;

    static VariantListView of(Form1Module& m);
};

// The column of eighteen variant lines: appending a finished draw, emptying the list, and
// the delete and clear buttons.
class VariantList {
public:
    VariantList(const VariantListView& view, Runtime& runtime, VariantExport& exporter);

    void AddVariant();
    void ClearVariants();
    void Delet();
    void Udalit_Click();
    void Clear_Click();

private:
    VariantListView m_;
    Runtime& rt_;
    VariantExport& export_;
};
