// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_checks.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// The menu entry checked and the mode button hidden while each lottery is shown.
struct Choice {
    Lottery lottery;
    MenuItem Form1Module::*entry;
    Button Form1Module::*modeButton;
};

// The two euro lotteries share one menu entry and one mode button, so a control can stand in two
// rows and has to be recognised by its member pointer, not by its row.
constexpr Choice kChoices[] = {
    {Lottery::SixOf45, &Form1Module::A6x45, &Form1Module::Knopka6_45},
    {Lottery::FiveOf36, &Form1Module::A5x36, &Form1Module::Knopka5_36},
    {Lottery::EuroMillions, &Form1Module::A5x50, &Form1Module::Knopka550},
    {Lottery::EuroJackpot, &Form1Module::A5x50, &Form1Module::Knopka550},
    {Lottery::PowerBall, &Form1Module::A5x59, &Form1Module::Knopka559},
    {Lottery::MegaMillions, &Form1Module::A5x75, &Form1Module::Knopka575},
};

const Choice& choiceOf(Lottery lottery)
{
    for (const Choice& c : kChoices)
        if (c.lottery == lottery)
            return c;
    // A lottery without a row falls back to 6 из 45, so a new one needs its row above or it is
    // judged by the wrong controls.
    return kChoices[0];
}

const QString kStartUpLastSlot = QStringLiteral("18 вариантов");

// Faults of numbers that must be distinct and lie in 1..highest; empty texts are blank boxes.
void checkNumbers(QStringList& faults, const QString& what, const QStringList& texts, int highest)
{
    // Blank text, signs and leading zeros fail the pattern, so «0» and «07» both count as faults.
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]*$"));
    QSet<int> seen;
    for (const QString& text : texts) {
        if (!number.match(text).hasMatch() || text.toInt() > highest)
            faults << QStringLiteral("%1: «%2» is not a number from 1 to %3").arg(what, text).arg(highest);
        else if (seen.contains(text.toInt()))
            faults << QStringLiteral("%1: %2 twice").arg(what, text);
        // Refused texts are remembered too: after a faulty «07» a later «7» is reported as a
        // double.
        seen.insert(text.toInt());
    }
}

// A row of boxes: all blank, or distinct numbers in range.
void checkRow(QStringList& faults, const QString& what, const QList<TextBox*>& boxes, int highest)
{
    QStringList texts;
    for (TextBox* box : boxes)
        texts << box->text();
    // The joined text is empty only when each box is blank. One blank among filled boxes gets past
    // this and is then faulted by checkNumbers, so a half-filled row does not pass.
    if (texts.join(QString()).isEmpty())
        return;
    checkNumbers(faults, what + QStringLiteral(" «") + texts.join(u'|') + u'»', texts, highest);
}

// A variant line of the lottery: its main numbers, then " + " and its extras.
void checkLine(QStringList& faults, int slot, const QString& line, const LotteryMode& mode)
{
    const QString what = QStringLiteral("Text(%1) «%2»").arg(slot).arg(line);
    const QStringList parts = line.split(QStringLiteral(" + "));
    // With extras the line splits in two, «12, 3, 45, 27, 8 + 11, 4» into its mains and «11, 4»;
    // without them it must stay whole. Returning here keeps parts[1] below from being read where
    // it does not exist.
    if (parts.size() != (mode.extraCount > 0 ? 2 : 1)) {
        faults << what + QStringLiteral(": not a line of ") + mode.title.toString();
        return;
    }
    const QStringList mains = parts[0].split(QStringLiteral(", "));
    const QStringList extras = mode.extraCount > 0 ? parts[1].split(QStringLiteral(", ")) : QStringList();
    if (mains.size() != mode.mainCount || extras.size() != mode.extraCount) {
        faults << what + QStringLiteral(": wrong count of numbers for ") + mode.title.toString();
        return;
    }
    // The tops are exclusive bounds, so the highest number allowed is one less: a top of 37 stands
    // for 1 to 36. Without extras the second call gets an empty list and adds nothing.
    checkNumbers(faults, what, mains, mode.mainTop - 1);
    checkNumbers(faults, what, extras, mode.extraTop - 1);
}

}  // namespace

std::optional<Lottery> lotteryShown(Form1Module& m)
{
    int tickets = 0;
    for (int k = 1; k <= 5; ++k)
        tickets += m.Image(k).visible() ? 1 : 0;
    if (tickets != 1)
        return std::nullopt;
    // The three signs have to agree in one row, so a known ticket under a retyped title gives no
    // lottery.
    for (const LotteryMode& mode : kLotteryModes)
        if (m.Image(mode.ticketPicture).visible() && m.Image11.visible() == mode.sixthBall
            && m.Text19.text() == mode.title)
            return mode.lottery;
    return std::nullopt;
}

QStringList windowFaults(Form1Module& m, Lottery lottery)
{
    QStringList faults;
    const LotteryMode& mode = modeOf(lottery);
    const Choice& choice = choiceOf(lottery);
    const QString name = mode.title.toString();

    for (int k = 1; k <= 5; ++k)
        if (m.Image(k).visible() != (k == mode.ticketPicture))
            faults << QStringLiteral("Image%1 %2 in %3").arg(k).arg(m.Image(k).visible() ? "shown" : "hidden", name);
    if (m.Image11.visible() != mode.sixthBall)
        faults << QStringLiteral("Image11 wrong in ") + name;
    // Testing both buttons catches two visible at once as well as none.
    if (m.Knopka.visible() != mode.sixthBall || m.Knopka2.visible() == mode.sixthBall)
        faults << QStringLiteral("not the one start button of ") + name;
    // Comparing pointers rather than lotteries keeps the shared euro controls right: in
    // EuroMillions the EuroJackpot row expects the same entry checked and the same button hidden.
    for (const Choice& other : kChoices) {
        if ((m.*other.entry).checked() != (other.entry == choice.entry))
            faults << QStringLiteral("lottery entry %1 wrongly checked in %2").arg((m.*other.entry).caption(), name);
        if ((m.*other.modeButton).visible() == (other.modeButton == choice.modeButton))
            faults << QStringLiteral("a mode button wrongly shown or hidden in ") + name;
    }

    const QList<TextBox*> six{&m.shar1, &m.shar2, &m.shar3, &m.shar4, &m.shar5, &m.shar6};
    const QList<TextBox*> five{&m.shar7, &m.shar8, &m.shar9, &m.shar10, &m.shar11};
    for (TextBox* box : mode.sixthBall ? five : six)
        if (box->visible())
            faults << QStringLiteral("a ball box of the other row shown in ") + name;
    for (TextBox* box : mode.sixthBall ? six : QList<TextBox*>())
        if (!box->visible())
            faults << QStringLiteral("a ball box hidden in ") + name;
    checkRow(faults, QStringLiteral("ball row"), mode.sixthBall ? six : five, mode.mainTop - 1);
    if (mode.sixthBall) {
        if (!m.Text(18).text().isEmpty() || !m.Text(19).text().isEmpty() || m.Text(18).visible()
            || m.Text(19).visible())
            faults << QStringLiteral("extra boxes in use in ") + name;
    } else {
        if (!m.Text(18).visible() || m.Text(19).visible() != (mode.extraCount == 2))
            faults << QStringLiteral("extra boxes wrongly shown in ") + name;
        // Text(19) also takes a first extra in the one-extra lotteries, hidden and unused.
        checkRow(faults, QStringLiteral("extras"), {&m.Text(19), &m.Text(18)}, mode.extraTop - 1);
    }

    // One or two digits without a leading zero, so a blank, «07» and «100» are refused.
    static const QRegularExpression counter(QStringLiteral("^(0|[1-9][0-9]?)$"));
    if (!counter.match(m.box.text()).hasMatch())
        faults << QStringLiteral("counter «%1»").arg(m.box.text());

    // Set by a blank slot and kept for the slots after it: with slot 1 blank and slot 2 filled,
    // the fault falls on Text(2).
    bool free = false;
    for (int k = 0; k < kVariantSlots; ++k) {
        const QString text = m.Text(k).text();
        // At start-up the last slot shows a caption with no line stored for it, so it is passed
        // over before the comparison with the stored lines.
        if (k == 17 && text == kStartUpLastSlot && m.state.VariantLines[k].isEmpty())
            continue;
        // Compared before blanks are skipped, so that a blank box with a line still stored is
        // reported too.
        if (text != m.state.VariantLines[k])
            faults << QStringLiteral("Text(%1) «%2» but stored «%3»").arg(k).arg(text, m.state.VariantLines[k]);
        if (text.isEmpty()) {
            free = k < 17;
            continue;
        }
        if (free)
            faults << QStringLiteral("Text(%1) filled after a free slot").arg(k);
        checkLine(faults, k, text, mode);
    }
    return faults;
}
