#pragma once

#include <initializer_list>
#include <span>

#include <QtGlobal>

struct Form1Module;
class Button;
class FocusReturn;
class Runtime;
class TextBox;
class TicketMarking;
class Timer;
class VariantList;

// Start-up and the animated draw: twenty ticks of 100 ms, each showing a fresh combination;
// the last one is marked on the ticket and joins the variant list.
class Draw {
public:
    Draw(Form1Module& module, Runtime& runtime, TicketMarking& marks, VariantList& list, FocusReturn& focus);

    void Form1_Load();
    void Knopka_Click();
    void Knopka2_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    // Whether a draw is running (either timer enabled).
    bool running() const;

private:
    using Mark = void (TicketMarking::*)();

    // Counts a started draw in the counter box: 1 to 99, then 1 again.
    void countDraw();
    // Draws distinct numbers into a row of boxes, left to right; see draw.cpp.
    template <typename OnTaken>
    void drawDistinctRow(std::initializer_list<TextBox*> row, qint16 top, OnTaken onTaken);
    // Ends a draw: its timer off, its button on, the marks, the list entry, the focus.
    void endDraw(Timer& timer, Button& button, std::span<const Mark> marks);
    // While a draw runs, no other lottery can be chosen.
    void setLotteryChoiceEnabled(bool on);

    Form1Module& m_;
    Runtime& rt_;
    TicketMarking& marks_;
    VariantList& list_;
    FocusReturn& focus_;
};
