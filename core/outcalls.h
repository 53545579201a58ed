// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the draw and the variant list call in the window's other subsystems. The window
// that composes the subsystems wires the real ones in; tests pass recording fakes.

// Crossing out the drawn main numbers: ticket A (5 of 36, 6 of 45) and ticket B.
class TicketMarking {
public:
    virtual void MarkA1() = 0;
    virtual void MarkA2() = 0;
    virtual void MarkA3() = 0;
    virtual void MarkA4() = 0;
    virtual void MarkA5() = 0;
    virtual void MarkA6() = 0;
    virtual void MarkB1() = 0;
    virtual void MarkB2() = 0;
    virtual void MarkB3() = 0;
    virtual void MarkB4() = 0;
    virtual void MarkB5() = 0;

protected:
    ~TicketMarking() = default;
};

// Putting the keyboard focus back on the visible start button.
class FocusReturn {
public:
    virtual void Fokus() = 0;

protected:
    ~FocusReturn() = default;
};

// Exporting the variants into the notepad.
class VariantExport {
public:
    virtual void Pas() = 0;

protected:
    ~VariantExport() = default;
};
