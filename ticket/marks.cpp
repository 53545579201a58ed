// Crossing out the drawn main numbers on the ticket picture, each mark reading its own field.
#include "core/form1.h"
#include "ticket/ticket_grids.h"

namespace {

void mark(Form1& form, const TicketGrid& grid, std::optional<qint16> number)
{
    const std::optional<Cross> cross = crossOf(grid, number);
    if (!cross)
        return;
    for (const Segment& s : {cross->falling, cross->rising})
        form.Line(s.x1, s.y1, s.x2, s.y2, kCrossColor);
}

}  // namespace

void Form1::MarkA1() { mark(*this, kTicketA, state.Num1Val); }
void Form1::MarkA2() { mark(*this, kTicketA, state.Num2Val); }
void Form1::MarkA3() { mark(*this, kTicketA, state.Num3Val); }
void Form1::MarkA4() { mark(*this, kTicketA, state.Num4Val); }
void Form1::MarkA5() { mark(*this, kTicketA, state.Num5Val); }
void Form1::MarkA6() { mark(*this, kTicketA, state.Num6Val); }

void Form1::MarkB1() { mark(*this, kTicketB, state.Num1Val); }
void Form1::MarkB2() { mark(*this, kTicketB, state.Num2Val); }
void Form1::MarkB3() { mark(*this, kTicketB, state.Num3Val); }
void Form1::MarkB4() { mark(*this, kTicketB, state.Num4Val); }
void Form1::MarkB5() { mark(*this, kTicketB, state.Num5Val); }
