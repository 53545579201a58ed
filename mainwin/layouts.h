#pragma once

struct Form1Module;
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

// Choosing a lottery: the save question, then the lottery's layout, which rearranges the
// window (ticket, ball row, extra boxes, title, variant column, start button, check marks,
// mode buttons); and the EuroMillions / EuroJackpot toggle. It lays out the whole window,
// so it takes the whole module.
class Layouts {
public:
    Layouts(Form1Module& module, Runtime& runtime, const Draw& draw, VariantList& list, VariantExport& exporter,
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

    Form1Module& m_;
    Runtime& rt_;
    const Draw& draw_;
    VariantList& list_;
    VariantExport& export_;
    FocusReturn& focus_;
};
