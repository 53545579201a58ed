// Start-up and the animated draw: twenty ticks of 100 ms, each showing a fresh combination.
#include <initializer_list>
#include <span>

#include "core/draw_number.h"
#include "core/form1.h"
#include "core/lottery_modes.h"
#include "runtime/conversions.h"
#include "runtime/runtime.h"

namespace {

constexpr qint16 kLastTick = 21;  // the tick that raises TickCount to this ends the draw

using MainValue = std::optional<qint16> Form1State::*;
using MainText = QString Form1State::*;
constexpr std::array<MainValue, 5> kMainValues{&Form1State::Num1Val, &Form1State::Num2Val, &Form1State::Num3Val,
                                               &Form1State::Num4Val, &Form1State::Num5Val};
constexpr std::array<MainText, 5> kMainTexts{&Form1State::Num1Str, &Form1State::Num2Str, &Form1State::Num3Str,
                                             &Form1State::Num4Str, &Form1State::Num5Str};

// The marks that end a draw: six on ticket A for 6 of 45, the first five of them for
// 5 of 36, five on ticket B for the other lotteries.
constexpr std::array<void (Form1::*)(), 6> kMarksA{&Form1::MarkA1, &Form1::MarkA2, &Form1::MarkA3,
                                                   &Form1::MarkA4, &Form1::MarkA5, &Form1::MarkA6};
constexpr std::array<void (Form1::*)(), 5> kMarksB{&Form1::MarkB1, &Form1::MarkB2, &Form1::MarkB3, &Form1::MarkB4,
                                                   &Form1::MarkB5};

void setMainNumber(Form1State& s, int k, qint16 value)
{
    s.*kMainValues[k] = value;
    s.*kMainTexts[k] = Str(value);
}

}  // namespace

void Form1::Form1_Load()
{
    Timer1.setEnabled(false);
    box.setText(QStringLiteral("0"));
    rt_.Randomize();
}

void Form1::countDraw()
{
    const double next = Val(box.text()) + 1;
    box.setText(next > 99 ? Str(1) : QString::number(next, 'g', 15));
}

void Form1::setLotteryChoiceEnabled(bool on)
{
    for (MenuItem* entry : {&A5x36, &A6x45, &A5x50, &A5x59, &A5x75})
        entry->setEnabled(on);
    for (Control* control : {&Knopka5_36, &Knopka6_45, &Knopka550, &Knopka559, &Knopka575, &Label6})
        control->setEnabled(on);
}

void Form1::Knopka_Click()
{
    Cls();
    Knopka.setEnabled(false);
    countDraw();
    Timer1.setEnabled(true);
    state.TickCount = 1;
    Udalit.setEnabled(true);
    setLotteryChoiceEnabled(false);
}

void Form1::Knopka2_Click()
{
    Cls();
    for (int k = 7; k <= 11; ++k)
        shar(k).setVisible(true);
    Knopka2.setEnabled(false);
    countDraw();
    Timer2.setEnabled(true);
    state.TickCount = 1;
    setLotteryChoiceEnabled(false);
}

// Fills the boxes left to right. Each box takes the first candidate that differs from the
// numbers shown in the boxes before it; the texts are compared, as they are what the user
// sees. onTaken(k, value) runs as soon as box k has taken its number.
template <typename OnTaken>
void Form1::drawDistinctRow(std::initializer_list<Control*> row, qint16 top, OnTaken onTaken)
{
    // A bound that leaves fewer values than boxes could never fill the row.
    if (top - 1 < qint16(row.size()))
        return;
    int k = 0;
    for (Control* target : row) {
        bool repeated = false;
        do {
            state.Drawn = drawNumber(rt_.Rnd(), top);
            repeated = false;
            for (auto earlier = row.begin(); earlier != row.begin() + k; ++earlier)
                repeated = repeated || Val((*earlier)->text()) == state.Drawn;
        } while (repeated);
        target->setText(Str(state.Drawn));
        onTaken(k, state.Drawn);
        ++k;
    }
}

// The timer stops before any mark, list entry or question, so no tick of this draw can
// come while the full-list question is open.
void Form1::endDraw(Timer& timer, Control& button, std::span<void (Form1::* const)()> marks)
{
    timer.setEnabled(false);
    button.setEnabled(true);
    setLotteryChoiceEnabled(true);
    for (void (Form1::*mark)() : marks)
        (this->*mark)();
    AddVariant();
    Fokus();
}

void Form1::Timer1_Timer()
{
    const LotteryMode& sixOf45 = modeOf(Lottery::SixOf45);
    if (Image(sixOf45.ticketPicture).visible())
        state.MainTop = sixOf45.mainTop;

    drawDistinctRow({&shar1, &shar2, &shar3, &shar4, &shar5, &shar6}, state.MainTop, [this](int k, qint16 value) {
        if (k < 5) {
            setMainNumber(state, k, value);
            return;
        }
        state.Num6Val = value;
        state.Num6Str = Str(value);
        state.Extra2Str.clear();
    });
    box.setFocus();

    if (++state.TickCount == kLastTick)
        endDraw(Timer1, Knopka, kMarksA);
    Udalit.setEnabled(true);
}

void Form1::Timer2_Timer()
{
    for (Lottery lottery : kFiveBallBoundsOrder) {
        const LotteryMode& mode = modeOf(lottery);
        if (Image(mode.ticketPicture).visible() && (!mode.toldByTitle || Text19.text() == mode.title)) {
            state.MainTop = mode.mainTop;
            state.ExtraTop = mode.extraTop;
            break;
        }
    }

    drawDistinctRow({&shar7, &shar8, &shar9, &shar10, &shar11}, state.MainTop,
                    [this](int k, qint16 value) { setMainNumber(state, k, value); });
    state.Num6Str.clear();
    state.Extra2Str.clear();

    // The first extra goes into the hidden-or-shown Text(19); the second, into Text(18),
    // always differs from it. Neither is compared with the main numbers.
    drawDistinctRow({&Text(19), &Text(18)}, state.ExtraTop, [this](int k, qint16 value) {
        if (k == 1) {
            state.Extra2Str = Str(value);
            return;
        }
        state.Num6Val = value;
        state.Num6Str = Str(value);
        // The one-extra lotteries show only the second extra; the first is not part of the line.
        if (Image5.visible() || Image4.visible() || Image1.visible())
            state.Num6Str.clear();
    });

    if (++state.TickCount == kLastTick) {
        const bool fiveOf36 = state.MainTop == modeOf(Lottery::FiveOf36).mainTop;
        endDraw(Timer2, Knopka2, fiveOf36 ? std::span(kMarksA).first(5) : std::span(kMarksB));
    }
    Udalit.setEnabled(true);
}
