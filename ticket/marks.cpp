#include "ticket/marks.h"

#include "core/form1_module.h"
#include "ticket/ticket_grids.h"

namespace {

void mark(Canvas& canvas, const TicketGrid& grid, std::optional<qint16> number)
{
    const std::optional<Cross> cross = crossOf(grid, number);
    if (!cross)
        return;
    for (const Segment& s : {cross->falling, cross->rising})
        canvas.Line(s.x1, s.y1, s.x2, s.y2, kCrossColor);
}

}  // namespace

MarksView MarksView::of(Form1Module& m)
{
    const Form1State& s = m.state;
    return {m.drawing, {s.Num1Val, s.Num2Val, s.Num3Val, s.Num4Val, s.Num5Val, s.Num6Val}};
}

void Marks::MarkA1() { mark(m_.drawing, kTicketA, m_.state.Num1Val); }
void Marks::MarkA2() { mark(m_.drawing, kTicketA, m_.state.Num2Val); }
void Marks::MarkA3() { mark(m_.drawing, kTicketA, m_.state.Num3Val); }
void Marks::MarkA4() { mark(m_.drawing, kTicketA, m_.state.Num4Val); }
void Marks::MarkA5() { mark(m_.drawing, kTicketA, m_.state.Num5Val); }
void Marks::MarkA6() { mark(m_.drawing, kTicketA, m_.state.Num6Val); }

void Marks::MarkB1() { mark(m_.drawing, kTicketB, m_.state.Num1Val); }
void Marks::MarkB2() { mark(m_.drawing, kTicketB, m_.state.Num2Val); }
void Marks::MarkB3() { mark(m_.drawing, kTicketB, m_.state.Num3Val); }
void Marks::MarkB4() { mark(m_.drawing, kTicketB, m_.state.Num4Val); }
void Marks::MarkB5() { mark(m_.drawing, kTicketB, m_.state.Num5Val); }
