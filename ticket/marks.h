#pragma once

#include <vector>

#include <QtGlobal>

#include "core/outcalls.h"

struct Form1Module;
class Picture;

// Crossing out the drawn main numbers on the ticket picture, each mark reading its own
// field of the window's state: ticket A for 5 of 36 and 6 of 45, ticket B for the others.
// The shown ticket's accessible description lists the numbers crossed on it.
class Marks : public TicketMarking {
public:
    explicit Marks(Form1Module& module) : m_(module) {}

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

private:
    void mark(bool ticketA, std::optional<qint16> number);
    Picture* shownTicket() const;

    Form1Module& m_;
    std::vector<int> crossed_;
    Picture* described_ = nullptr;
};
