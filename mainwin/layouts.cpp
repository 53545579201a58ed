// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/layouts.h"

#include <QCoreApplication>

#include "core/draw.h"
#include "core/lottery_signs.h"
#include "core/outcalls.h"
#include "core/variant_list.h"
#include "mainwin/lottery_layouts.h"
#include "runtime/runtime.h"

using namespace lottery_layouts;

namespace {

// Shows or hides a control and, where the layout gives them, sets its place and width.
void place(ControlHandle& control, const Placement& p)
{
    // A hidden control keeps its old place and width, and a shown one keeps each value given as
    // kStays. For example, the EuroMillions Label6 {shown, kStays, 5040} gets the top 5040, while
    // its left and width stay.
    control.setVisible(p.shown);
    if (!p.shown)
        return;
    if (p.left != kStays)
        control.setLeft(p.left);
    if (p.top != kStays)
        control.setTop(p.top);
    if (p.width != kStays)
        control.setWidth(p.width);
}

// How the toggle label tells the lottery of the shared euro ticket.
constexpr LotteryTest kToggleTests[] = {{Lottery::EuroJackpot, Sign::Title}, {Lottery::EuroMillions, Sign::Title}};

}  // namespace

// Follows the member pointers of each catalogue row into m, so that slot i of entries and of
// modeButtons belongs to choices()[i]. layOut pairs them by that index, so the order must stay the
// same. The arrays hold five; at() would throw on a sixth choice.
LayoutsView LayoutsView::of(Form1Module& m)
{
    std::array<MenuItem*, 5> entries{};
    std::array<Button*, 5> modeButtons{};
    for (std::size_t i = 0; i < choices().size(); ++i) {
        entries.at(i) = &(m.*modeOf(choices()[i].lottery).entry);
        modeButtons.at(i) = &(m.*modeOf(choices()[i].lottery).modeButton);
    }
    // The labels, buttons and state fields are bound as references into m, so m must outlive the
    // view.
    return {.Image = PictureArray::of(m),
            .Image11 = m.Image11,
            .Text = {m.TextArray},
            .Text19 = m.Text19,
            .box = m.box,
            .shar = BallBoxes::of(m),
            .Label4 = m.Label4,
            .Label6 = m.Label6,
            .Knopka = m.Knopka,
            .Knopka2 = m.Knopka2,
            .entries = entries,
            .modeButtons = modeButtons,
            .drawing = m.drawing,
            .signs = LotterySigns::of(m),
            .state = {.MainTop = m.state.MainTop, .Idx = m.state.Idx}};
}

Layouts::Layouts(const LayoutsView& view, Runtime& runtime, const Draw& draw, VariantList& list,
                 VariantExport& exporter, FocusReturn& focus)
    : m_(view), rt_(runtime), draw_(draw), list_(list), export_(exporter), focus_(focus)
{}

// Asks and, on Yes, exports, but does not clear the list itself. The caller must clear afterwards,
// because the export needs the variants still there. Any answer but Yes goes on without saving;
// there is no way to cancel the choice here.
void Layouts::offerToSave()
{
    // The answer goes to the shared field MainTop, narrowed to qint16, so the comparison narrows
    // msg::Yes as well.
    m_.state.MainTop = qint16(rt_.MsgBox(
        QCoreApplication::translate("Form1", "Варианты будут удалены.\r\nСохранить варианты?"), msg::YesNoQuestion));
    if (m_.state.MainTop == qint16(msg::Yes))
        export_.Pas();
}

void Layouts::chooseLottery(Layout layout)
{
    // The choices are disabled while a draw runs; this guards every other way in as well,
    // so that no draw goes on under another lottery's ticket.
    if (draw_.running())
        return;
    // An empty first box stands for an empty list, with nothing to save and so no question.
    if (m_.Text(0).text().isEmpty()) {
        (this->*layout)();
        return;
    }
    // The question must come before the layout, since layOut clears the variants.
    offerToSave();
    (this->*layout)();
}

// Switches the shared euro ticket between its two lotteries. Going to EuroMillions runs the whole
// layout; going to EuroJackpot changes just the title and two captions, so the check marks and
// mode buttons stay as EuroMillions set them. If neither title is recognised, the window keeps its
// lottery, but the list and the crosses are already cleared.
void Layouts::Label6_Click()
{
    if (draw_.running())
        return;
    if (!m_.Text(0).text().isEmpty()) {
        offerToSave();
        list_.ClearVariants();
    }
    // Crosses stay with the draw that made them, not with the lottery shown next.
    m_.drawing.Cls();
    // The lottery is told from the title on display, so the titles set here and in layOut must go
    // on matching kToggleTests.
    const std::optional<Lottery> shown = shownLottery(m_.signs, kToggleTests);
    if (shown == Lottery::EuroJackpot) {
        Bil5_50();
    } else if (shown == Lottery::EuroMillions) {
        const LotteryMode& jackpot = modeOf(Lottery::EuroJackpot);
        m_.Text19.setText(jackpot.title.toString());
        m_.Label4.setCaption(QCoreApplication::translate("Form1", jackpot.extraCaption));
        m_.Label6.setCaption(jackpot.toggleCaption.toString());
    }
}

// These are member functions so that kChoices can point to them. Called directly, as
// Form1::restore does, they clear the list without the save question.
void Layouts::Bil5_36() { layOut(kBil5_36); }
void Layouts::Bil6_45() { layOut(kBil6_45); }
void Layouts::Bil5_50() { layOut(kBil5_50); }
void Layouts::Bil5_59() { layOut(kBil5_59); }
void Layouts::Bil5_75() { layOut(kBil5_75); }

// Every layout erases the crosses, also with an empty list: they belong to the ticket
// shown before.
void Layouts::layOut(const LotteryLayout& lottery)
{
    // Whoever wants the variants saved must do so before this call.
    list_.ClearVariants();
    m_.drawing.Cls();

    // The catalogue row says what belongs to the lottery, the layout row where things stand. For
    // kBil5_36 the three calls below run Rus, Uzko and Sdvig36.
    const LotteryMode& mode = modeOf(lottery.lottery);
    (this->*lottery.ballPictures)();
    (this->*lottery.column)();
    (this->*lottery.ballRow)();
    // Image(1)..Image(5) are the tickets; showing one hides the other four.
    for (int k = 1; k <= 5; ++k)
        m_.Image(k).setVisible(k == mode.ticketPicture);
    m_.Image11.setVisible(mode.sixthBall);
    // Text19 is the title box, a different control from Text(19), the array member placed below.
    m_.Text19.setText(mode.title.toString());
    m_.Text19.setLeft(lottery.titleLeft);
    m_.Text19.setWidth(lottery.titleWidth);
    place(m_.Label4, lottery.label4);
    // The caption is set when the label is shown; a hidden label keeps its old one.
    if (lottery.label4.shown)
        m_.Label4.setCaption(QCoreApplication::translate("Form1", mode.extraCaption));
    place(m_.Label6, lottery.label6);
    if (lottery.label6.shown)
        m_.Label6.setCaption(mode.toggleCaption.toString());
    place(m_.Text(18), lottery.text18);
    place(m_.Text(19), lottery.text19);

    // The catalogue names one of two start buttons. It is shown here and the other is hidden
    // further down, so one remains.
    const bool byKnopka = mode.start == &Form1Module::Knopka;
    (byKnopka ? m_.Knopka : m_.Knopka2).setVisible(true);
    m_.box.setText(QStringLiteral("0"));

    for (std::size_t i = 0; i < choices().size(); ++i)
        m_.entries.at(i)->setChecked(choices()[i].lottery == mode.lottery);

    // The button of the lottery now shown is hidden and the other four are offered.
    for (std::size_t i = 0; i < choices().size(); ++i)
        m_.modeButtons.at(i)->setVisible(choices()[i].lottery != mode.lottery);
    (byKnopka ? m_.Knopka2 : m_.Knopka).setVisible(false);
    // With a sixth ball, boxes 1..6 are shown empty and 7..11 hidden; without it, 1..6 are hidden.
    for (int k = 1; k <= 6; ++k) {
        m_.shar(k).setVisible(mode.sixthBall);
        if (mode.sixthBall)
            m_.shar(k).setText({});
    }
    if (mode.sixthBall)
        for (int k = 7; k <= 11; ++k)
            m_.shar(k).setVisible(false);

    // Comes last, when the controls that this layout shows or hides are settled.
    focus_.Fokus();
}

void Layouts::Sdvig36() { placeBallRow(kSdvig36); }
void Layouts::Sdvig() { placeBallRow(kSdvig); }
void Layouts::Nazad() { placeBallRow(kNazad); }

// Slot k stands for Image(6 + k) and shar(7 + k). With kSdvig36, k = 2 puts Image(8) at left 2640
// and shar(9) at 3000.
void Layouts::placeBallRow(const BallRow& row)
{
    for (int k = 0; k < 5; ++k) {
        m_.Image(6 + k).setLeft(row.pictureLefts[k]);
        m_.shar(7 + k).setLeft(row.boxLefts[k]);
    }
    for (int k = 0; k < 5; ++k) {
        m_.Image(6 + k).setTop(row.picturesTop);
        m_.shar(7 + k).setTop(row.boxesTop);
    }
    // Both start buttons are moved, whichever of them the layout shows.
    m_.Knopka2.setTop(row.knopka2Top);
    m_.Knopka.setTop(row.knopkaTop);
}

void Layouts::Rus() { copyBallPicture(13); }
void Layouts::Eur() { copyBallPicture(14); }
void Layouts::Amer() { copyBallPicture(12); }

// Takes the picture from a sample control, which must already hold it. The samples 12..14 lie
// outside the range 6..10 written here, so they are not overwritten.
void Layouts::copyBallPicture(int sample)
{
    for (int k = 6; k <= 10; ++k)
        m_.Image(k).setPicture(m_.Image(sample).picture());
}

void Layouts::Uzko() { setColumn(kUzko); }
void Layouts::Shiroko() { setColumn(kShiroko); }

// Covers the variant boxes alone; layOut places Text(18) and Text(19) separately. Going from kUzko
// to kShiroko widens the boxes by 720 twips and moves them 600 to the left.
void Layouts::setColumn(const Column& column)
{
    // The counter is the shared field Idx, which holds kVariantSlots after the loop.
    for (m_.state.Idx = 0; m_.state.Idx < kVariantSlots; ++m_.state.Idx) {
        m_.Text(m_.state.Idx).setWidth(column.width);
        m_.Text(m_.state.Idx).setLeft(column.left);
    }
}
