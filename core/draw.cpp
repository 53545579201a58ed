// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the animated draw: twenty ticks of 100 ms, each showing a fresh combination.
#include "core/draw.h"

#include <array>

#include "core/draw_number.h"
#include "core/form1_module.h"
#include "core/lottery_modes.h"
#include "core/lottery_signs.h"
#include "core/outcalls.h"
#include "core/variant_list.h"
#include "runtime/conversions.h"
#include "runtime/runtime.h"

namespace {

constexpr qint16 kLastTick = 21;  // the tick that raises TickCount to this ends the draw

// The marks that end a draw: six on ticket A for 6 of 45, the first five of them for
// 5 of 36, five on ticket B for the other lotteries.
constexpr std::array<void (TicketMarking::*)(), 6> kMarksA{&TicketMarking::MarkA1, &TicketMarking::MarkA2,
                                                           &TicketMarking::MarkA3, &TicketMarking::MarkA4,
                                                           &TicketMarking::MarkA5, &TicketMarking::MarkA6};
constexpr std::array<void (TicketMarking::*)(), 5> kMarksB{&TicketMarking::MarkB1, &TicketMarking::MarkB2,
                                                           &TicketMarking::MarkB3, &TicketMarking::MarkB4,
                                                           &TicketMarking::MarkB5};

// How each tick tells the lottery whose bounds it sets.
constexpr LotteryTest kTimer1Tests[] = {{Lottery::SixOf45, Sign::Ticket}};
constexpr LotteryTest kTimer2Tests[] = {
    {Lottery::FiveOf36, Sign::Ticket},     {Lottery::EuroJackpot, Sign::TicketAndTitle},
    {Lottery::EuroMillions, Sign::Ticket}, {Lottery::MegaMillions, Sign::Ticket},
    {Lottery::PowerBall, Sign::Ticket},
};

void setMainNumber(DrawView::State& s, int k, qint16 value)
{
    const std::array<std::optional<qint16>*, 5> values{&s.Num1Val, &s.Num2Val, &s.Num3Val, &s.Num4Val, &s.Num5Val};
    const std::array<QString*, 5> texts{&s.Num1Str, &s.Num2Str, &s.Num3Str, &s.Num4Str, &s.Num5Str};
    *values[k] = value;
    *texts[k] = Str(value);
}

}  // namespace

DrawView DrawView::of(Form1Module& m)
{
    Form1State& s = m.state;
    return {.Timer1 = m.Timer1,
            .Timer2 = m.Timer2,
            .Knopka = m.Knopka,
            .Knopka2 = m.Knopka2,
            .Udalit = m.Udalit,
            .box = m.box,
            .shar = BallBoxes::of(m),
            .Text = {m.TextArray},
            .drawing = m.drawing,
            .A5x36 = m.A5x36,
            .A6x45 = m.A6x45,
            .A5x50 = m.A5x50,
            .A5x59 = m.A5x59,
            .A5x75 = m.A5x75,
            .Knopka5_36 = m.Knopka5_36,
            .Knopka6_45 = m.Knopka6_45,
            .Knopka550 = m.Knopka550,
            .Knopka559 = m.Knopka559,
            .Knopka575 = m.Knopka575,
            .Label6 = m.Label6,
            .signs = LotterySigns::of(m),
            .state = {.Num1Str = s.Num1Str,
                      .Num2Str = s.Num2Str,
                      .Num3Str = s.Num3Str,
                      .Num4Str = s.Num4Str,
                      .Num5Str = s.Num5Str,
                      .Num6Str = s.Num6Str,
                      .Extra2Str = s.Extra2Str,
                      .Num1Val = s.Num1Val,
                      .Num2Val = s.Num2Val,
                      .Num3Val = s.Num3Val,
                      .Num4Val = s.Num4Val,
                      .Num5Val = s.Num5Val,
                      .Num6Val = s.Num6Val,
                      .MainTop = s.MainTop,
                      .ExtraTop = s.ExtraTop,
                      .TickCount = s.TickCount,
                      .Drawn = s.Drawn}};
}

Draw::Draw(const DrawView& view, Runtime& runtime, TicketMarking& marks, VariantList& list, FocusReturn& focus)
    : m_(view), rt_(runtime), marks_(marks), list_(list), focus_(focus)
{}

bool Draw::running() const { return m_.Timer1.enabled() || m_.Timer2.enabled(); }

void Draw::Form1_Load()
{
    m_.Timer1.setEnabled(false);
    m_.box.setText(QStringLiteral("0"));
    rt_.Randomize();
}

void Draw::countDraw()
{
    const double next = Val(m_.box.text()) + 1;
    m_.box.setText(next > 99 ? Str(1) : QString::number(next, 'g', 15));
}

void Draw::setLotteryChoiceEnabled(bool on)
{
    for (MenuItem* entry : {&m_.A5x36, &m_.A6x45, &m_.A5x50, &m_.A5x59, &m_.A5x75})
        entry->setEnabled(on);
    for (Button* button : {&m_.Knopka5_36, &m_.Knopka6_45, &m_.Knopka550, &m_.Knopka559, &m_.Knopka575})
        button->setEnabled(on);
    m_.Label6.setEnabled(on);
}

void Draw::Knopka_Click()
{
    m_.drawing.Cls();
    m_.Knopka.setEnabled(false);
    countDraw();
    m_.Timer1.setEnabled(true);
    m_.state.TickCount = 1;
    m_.Udalit.setEnabled(true);
    setLotteryChoiceEnabled(false);
}

void Draw::Knopka2_Click()
{
    m_.drawing.Cls();
    for (int k = 7; k <= 11; ++k)
        m_.shar(k).setVisible(true);
    m_.Knopka2.setEnabled(false);
    countDraw();
    m_.Timer2.setEnabled(true);
    m_.state.TickCount = 1;
    setLotteryChoiceEnabled(false);
}

// Fills the boxes left to right. Each box takes the first candidate that differs from the
// numbers shown in the boxes before it; the texts are compared, as they are what the user
// sees. onTaken(k, value) runs as soon as box k has taken its number. The numbers pass: the
// next tick replaces them, and the draw's end settles the last ones as the boxes' texts.
template <typename OnTaken>
void Draw::drawDistinctRow(std::span<TextBox* const> row, qint16 top, OnTaken onTaken)
{
    // A bound that leaves fewer values than boxes could never fill the row.
    if (top - 1 < qint16(row.size()))
        return;
    int k = 0;
    for (TextBox* target : row) {
        bool repeated = false;
        do {
            m_.state.Drawn = drawNumber(rt_.Rnd(), top);
            repeated = false;
            for (auto earlier = row.begin(); earlier != row.begin() + k; ++earlier)
                repeated = repeated || Val((*earlier)->text()) == m_.state.Drawn;
        } while (repeated);
        target->showPassingText(Str(m_.state.Drawn));
        onTaken(k, m_.state.Drawn);
        ++k;
    }
}

// The timer stops before any mark, list entry or question, so no tick of this draw can
// come while the full-list question is open.
void Draw::endDraw(Timer& timer, std::span<TextBox* const> row, Button& button, std::span<const Mark> marks)
{
    timer.setEnabled(false);
    for (TextBox* box : row)
        box->settlePassingText();
    button.setEnabled(true);
    setLotteryChoiceEnabled(true);
    for (Mark mark : marks)
        (marks_.*mark)();
    list_.AddVariant();
    focus_.Fokus();
}

void Draw::Timer1_Timer()
{
    if (const std::optional<Lottery> lottery = shownLottery(m_.signs, kTimer1Tests))
        m_.state.MainTop = modeOf(*lottery).mainTop;

    const std::array<TextBox*, 6> balls{&m_.shar(1), &m_.shar(2), &m_.shar(3), &m_.shar(4), &m_.shar(5), &m_.shar(6)};
    drawDistinctRow(balls, m_.state.MainTop, [this](int k, qint16 value) {
        if (k < 5) {
            setMainNumber(m_.state, k, value);
            return;
        }
        m_.state.Num6Val = value;
        m_.state.Num6Str = Str(value);
        m_.state.Extra2Str.clear();
    });
    m_.box.setFocus();

    if (++m_.state.TickCount == kLastTick)
        endDraw(m_.Timer1, balls, m_.Knopka, kMarksA);
    m_.Udalit.setEnabled(true);
}

void Draw::Timer2_Timer()
{
    if (const std::optional<Lottery> lottery = shownLottery(m_.signs, kTimer2Tests)) {
        m_.state.MainTop = modeOf(*lottery).mainTop;
        m_.state.ExtraTop = modeOf(*lottery).extraTop;
    }

    // The five main balls, then the two extras.
    const std::array<TextBox*, 7> balls{&m_.shar(7),  &m_.shar(8),  &m_.shar(9), &m_.shar(10),
                                        &m_.shar(11), &m_.Text(19), &m_.Text(18)};
    drawDistinctRow(std::span(balls).first(5), m_.state.MainTop,
                    [this](int k, qint16 value) { setMainNumber(m_.state, k, value); });
    m_.state.Num6Str.clear();
    m_.state.Extra2Str.clear();

    // The first extra goes into the hidden-or-shown Text(19); the second, into Text(18),
    // always differs from it. Neither is compared with the main numbers.
    drawDistinctRow(std::span(balls).last(2), m_.state.ExtraTop, [this](int k, qint16 value) {
        if (k == 1) {
            m_.state.Extra2Str = Str(value);
            return;
        }
        m_.state.Num6Val = value;
        m_.state.Num6Str = Str(value);
        // The one-extra lotteries show only the second extra; the first is not part of the line.
        if (shownLottery(m_.signs, kOneExtraTests))
            m_.state.Num6Str.clear();
    });

    if (++m_.state.TickCount == kLastTick) {
        const bool fiveOf36 = m_.state.MainTop == modeOf(Lottery::FiveOf36).mainTop;
        endDraw(m_.Timer2, balls, m_.Knopka2, fiveOf36 ? std::span(kMarksA).first(5) : std::span(kMarksB));
    }
    m_.Udalit.setEnabled(true);
}
