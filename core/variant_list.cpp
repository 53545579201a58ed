// SPDX-License-Identifier: GPL-3.0-or-later
// The column of eighteen variant lines: appending a finished draw, emptying the list, and
// the delete and clear buttons.
#include "core/variant_list.h"

#include <QCoreApplication>

#include "core/lottery_signs.h"
#include "core/outcalls.h"
#include "runtime/runtime.h"

namespace {

// Keeps the text boxes and the stored VariantLines in step as draws are added and removed.
// AddVariant builds a line from the number texts the draw left in the state and puts it into the
// first empty box. When it reaches the last slot it asks whether to export, and otherwise empties
// everything through ClearVariants, which ends in Delet. The loops share the state's Idx, so they
// must not be nested.
constexpr int kLastSlot = kVariantSlots - 1;

// How AddVariant tells the lottery whose line it writes; then by the one-extra tickets.
constexpr LotteryTest kLineTests[] = {
    {Lottery::SixOf45, Sign::SixthBall},
    {Lottery::EuroJackpot, Sign::Title},
    {Lottery::EuroMillions, Sign::Title},
};

}  // namespace

// The view holds references and pointers into m, so m must outlive it.
VariantListView VariantListView::of(Form1Module& m)
{
    Form1State& s = m.state;
    return {.Text = {m.TextArray},
            .shar = BallBoxes::of(m),
            .box = m.box,
            .Udalit = m.Udalit,
            .drawing = m.drawing,
            .signs = LotterySigns::of(m),
            .state = {.VariantLines = s.VariantLines,
                      .Num1Str = s.Num1Str,
                      .Num2Str = s.Num2Str,
                      .Num3Str = s.Num3Str,
                      .Num4Str = s.Num4Str,
                      .Num5Str = s.Num5Str,
                      .Num6Str = s.Num6Str,
                      .Extra2Str = s.Extra2Str,
                      .MainTop = s.MainTop,
                      .Idx = s.Idx}};
}

VariantList::VariantList(const VariantListView& view, Runtime& runtime, VariantExport& exporter)
    : m_(view), rt_(runtime), export_(exporter)
{}

void VariantList::AddVariant()
{
    VariantListView::State& s = m_.state;
    QString mainToExtra;
    QString betweenExtras;
    // EuroMillions and EuroJackpot share ticket picture 3, so only the title can tell them apart.
    std::optional<Lottery> lottery = shownLottery(m_.signs, kLineTests);
    if (!lottery)
        lottery = shownLottery(m_.signs, kOneExtraTests);
    if (lottery && modeOf(*lottery).extraCount == 0) {
        mainToExtra = QStringLiteral(", ");
        m_.Text(kLastSlot).setText({});
    } else if (lottery) {
        mainToExtra = QStringLiteral(" + ");
        if (modeOf(*lottery).extraCount == 2)
            betweenExtras = QStringLiteral(", ");
    }

    const QString comma = QStringLiteral(", ");
    // Unused texts must already be empty: the draw clears Num6Str for one extra, giving "a, b, c,
    // d, e + x", where two extras give "a, b, c, d, e + x, y".
    const QString line = s.Num1Str + comma + s.Num2Str + comma + s.Num3Str + comma + s.Num4Str + comma + s.Num5Str
                         + mainToExtra + s.Num6Str + betweenExtras + s.Extra2Str;

    // Only slots 0 to 16 are searched, and a gap is filled before later slots; slot 17 is written
    // below without a test.
    for (s.Idx = 0; s.Idx < kLastSlot; ++s.Idx) {
        if (m_.Text(s.Idx).text().isEmpty()) {
            m_.Text(s.Idx).setText(line);
            s.VariantLines[s.Idx] = m_.Text(s.Idx).text();
            return;
        }
    }

    m_.Text(kLastSlot).setText(line);
    s.VariantLines[kLastSlot] = m_.Text(kLastSlot).text();
    // The answer overwrites the draw's bound in MainTop; a later tick sets it again once its tests
    // recognise the lottery.
    s.MainTop = qint16(rt_.MsgBox(
        QCoreApplication::translate("Form1", "18 вариантов заполнены\r\n"
                                             "Это 3 билета лотереи, с 6 полями в каждом. Сохранить варианты?"),
        msg::YesNoQuestion));
    // Yes leaves the clearing out: while the boxes stay full, the next draw overwrites slot 17 and
    // asks again.
    if (s.MainTop == qint16(msg::Yes)) {
        export_.Pas();
        return;
    }
    // This notice offers no choice; the list is emptied once it is closed.
    rt_.MsgBox(QCoreApplication::translate("Form1", "Все варианты будут удалены"), msg::OkOnly);
    ClearVariants();
}

void VariantList::ClearVariants()
{
    for (m_.state.Idx = 0; m_.state.Idx <= kLastSlot; ++m_.state.Idx)
        m_.Text(m_.state.Idx).setText({});
    m_.box.setText(QStringLiteral("0"));
    // Balls 1 to 6 keep their texts here, whereas Clear_Click empties all eleven.
    for (int k = 7; k <= 11; ++k)
        m_.shar(k).setText({});
    m_.Text(18).setText({});
    m_.Text(19).setText({});
    m_.Udalit.setEnabled(false);
    // Delet reuses Idx, so it has to come after the loop above has finished.
    Delet();
}

// Empties the stored lines only; the boxes are left to the caller.
void VariantList::Delet()
{
    for (m_.state.Idx = 0; m_.state.Idx <= kLastSlot; ++m_.state.Idx)
        m_.state.VariantLines[m_.state.Idx].clear();
}

void VariantList::Udalit_Click()
{
    m_.state.MainTop = qint16(rt_.MsgBox(
        QCoreApplication::translate("Form1", "Вы действительно хотите удалить варианты?"), msg::YesNoQuestion));
    // Any answer but Yes keeps the variants and shows how to save them.
    if (m_.state.MainTop == qint16(msg::Yes))
        ClearVariants();
    else
        rt_.MsgBox(QCoreApplication::translate("Form1", "Сохраните варианты: Файл - Сохранить"), msg::OkOnly);
}

// Wipes the drawing and the drawn numbers; the variant list, its stored lines and the counter
// stay.
void VariantList::Clear_Click()
{
    m_.drawing.Cls();
    for (int k = 1; k <= kBallBoxes; ++k)
        m_.shar(k).setText({});
    m_.Text(18).setText({});
    m_.Text(19).setText({});
}
