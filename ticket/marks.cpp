// SPDX-License-Identifier: GPL-3.0-or-later
#include "ticket/marks.h"

#include <QCoreApplication>
#include <algorithm>

#include <QStringList>

#include "core/form1_module.h"
#include "ticket/ticket_grids.h"

// Draws crosses on the lottery ticket and keeps the ticket's description in step with them. of()
// gathers what Marks needs from the form module, including pointers to its five ticket pictures,
// so the module must outlive the view. Each MarkA or MarkB method passes one drawn number to
// mark(), which draws it and rewrites the description; crossesErased() resets that record.
MarksView MarksView::of(Form1Module& m)
{
    const Form1State& s = m.state;
    return {.drawing = m.drawing,
            .tickets = {&m.Image1, &m.Image2, &m.Image3, &m.Image4, &m.Image5},
            .state = {.Num1Val = s.Num1Val,
                      .Num2Val = s.Num2Val,
                      .Num3Val = s.Num3Val,
                      .Num4Val = s.Num4Val,
                      .Num5Val = s.Num5Val,
                      .Num6Val = s.Num6Val}};
}

void Marks::mark(bool ticketA, std::optional<qint16> number)
{
    const std::optional<Cross> cross = crossOf(ticketA ? kTicketA : kTicketB, number);
    // A number without a cell leaves both the drawing and the description untouched.
    if (!cross)
        return;
    for (const Segment& s : {cross->falling, cross->rising})
        m_.drawing.Line(s.x1, s.y1, s.x2, s.y2, kCrossColor);

    crossed_.push_back(*number);
    // The description lists numbers in ascending order whatever the order of marking: 17, then 5,
    // reads "5, 17".
    std::sort(crossed_.begin(), crossed_.end());
    QStringList numbers;
    for (int n : crossed_)
        numbers << QString::number(n);
    // If another ticket has become visible since the last mark, the old one loses its text, so
    // only one picture carries the list.
    if (described_ && described_ != shownTicket())
        described_->setDescription({});
    described_ = shownTicket();
    if (described_)
        described_->setDescription(QCoreApplication::translate("Form1", "Зачёркнуты: ")
                                   + numbers.join(QStringLiteral(", ")));
}

Picture* Marks::shownTicket() const
{
    for (Picture* ticket : m_.tickets)
        if (ticket->visible())
            return ticket;
    return nullptr;
}

// Draws nothing itself: it only forgets the numbers, so that the next mark starts a new list.
void Marks::crossesErased()
{
    crossed_.clear();
    if (described_)
        described_->setDescription({});
    described_ = nullptr;
}

void Marks::MarkA1() { mark(true, m_.state.Num1Val); }
void Marks::MarkA2() { mark(true, m_.state.Num2Val); }
void Marks::MarkA3() { mark(true, m_.state.Num3Val); }
void Marks::MarkA4() { mark(true, m_.state.Num4Val); }
void Marks::MarkA5() { mark(true, m_.state.Num5Val); }
void Marks::MarkA6() { mark(true, m_.state.Num6Val); }

void Marks::MarkB1() { mark(false, m_.state.Num1Val); }
void Marks::MarkB2() { mark(false, m_.state.Num2Val); }
void Marks::MarkB3() { mark(false, m_.state.Num3Val); }
void Marks::MarkB4() { mark(false, m_.state.Num4Val); }
void Marks::MarkB5() { mark(false, m_.state.Num5Val); }
