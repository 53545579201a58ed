// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QtGlobal>

#include "core/outcalls.h"

struct Form1Module;
class Canvas;
class Picture;

// What the marks touch: the drawn main numbers, the window's drawing, and the ticket
// pictures Image1 .. Image5, of which the shown one tells what is crossed on it.
struct MarksView {
    Canvas& drawing;
    std::array<Picture*, 5> tickets;
    struct State {
        const std::optional<qint16>&Num1Val, &Num2Val, &Num3Val, &Num4Val, &Num5Val;
        const qint16& Num6Val;
    } state;

    static MarksView of(Form1Module& m);
};

// Crossing out the drawn main numbers on the ticket picture, each mark reading its own
// field of the window's state: ticket A for 5 of 36 and 6 of 45, ticket B for the others.
// The shown ticket's accessible description lists the numbers crossed on it.
class Marks final : public TicketMarking {
public:
    explicit Marks(const MarksView& view) : m_(view) {}

    void MarkA1() override;
    void MarkA2() override;
    void MarkA3() override;
    void MarkA4() override;
    void MarkA5() override;
    void MarkA6() override;
    void MarkB1() override;
    void MarkB2() override;
    void MarkB3() override;
    void MarkB4() override;
    void MarkB5() override;

    // The crosses have been erased: no ticket tells of any.
    void crossesErased();
    // The numbers crossed on the shown ticket, in ascending order.
    const std::vector<int>& crossed() const { return crossed_; }

private:
    void mark(bool ticketA, std::optional<qint16> number);
    Picture* shownTicket() const;

    MarksView m_;
    std::vector<int> crossed_;
    Picture* described_ = nullptr;
};
