// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/control_arrays.h"
#include "core/lottery_signs.h"

class Draw;
class FocusReturn;
class Runtime;
class VariantExport;
class VariantList;

namespace lottery_layouts {
struct LotteryLayout;
struct BallRow;
struct Column;
}  // namespace lottery_layouts

// What the layouts touch: the pictures, the boxes, the captions, the start buttons, the
// menu entries and mode buttons of the choices (in the order of lottery_layouts::choices),
// the drawing, the lottery signs for the toggle, and the answer and loop fields.
struct LayoutsView {
    PictureArray Image;
    Picture& Image11;
    TextBoxArray Text;
    TextBox &Text19, &box;
    BallBoxes shar;
    Label &Label4, &Label6;
    Button &Knopka, &Knopka2;
    std::array<MenuItem*, 5> entries;
    std::array<Button*, 5> modeButtons;
    Canvas& drawing;
    LotterySigns signs;
    struct State {
        qint16& MainTop;
        qint16& Idx;
    } state;

    static LayoutsView of(Form1Module& m);
};

// Choosing a lottery: the save question, then the lottery's layout, which rearranges the
// window (ticket, ball row, extra boxes, title, variant column, start button, check marks,
// mode buttons); and the EuroMillions / EuroJackpot toggle.
class Layouts {
public:
    Layouts(const LayoutsView& view, Runtime& runtime, const Draw& draw, VariantList& list, VariantExport& exporter,
            FocusReturn& focus);

    // A procedure that lays out one lottery.
    using Layout = void (Layouts::*)();

    // The Click of a menu entry or a mode button: offers to save the variants, then lays
    // out the chosen lottery. Nothing happens while a draw runs.
    void chooseLottery(Layout layout);
    // The Click of Label6.
    void Label6_Click();

    void Bil5_36();
    void Bil6_45();
    void Bil5_50();
    void Bil5_59();
    void Bil5_75();

    void Sdvig36();
    void Sdvig();
    void Nazad();
    void Rus();
    void Eur();
    void Amer();
    void Uzko();
    void Shiroko();

private:
    void layOut(const lottery_layouts::LotteryLayout& lottery);
    void placeBallRow(const lottery_layouts::BallRow& row);
    void setColumn(const lottery_layouts::Column& column);
    void copyBallPicture(int sample);
    // The save question before the list is wiped: Yes exports first.
    void offerToSave();

    LayoutsView m_;
    Runtime& rt_;
    const Draw& draw_;
    VariantList& list_;
    VariantExport& export_;
    FocusReturn& focus_;
};
