// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/outcalls.h"

struct Form1Module;
class Button;
class Runtime;
class TextBox;

// What the focus touches: the two start buttons, and the counter box.
struct FocusView {
    Button& Knopka;
    Button& Knopka2;
    TextBox& box;

    static FocusView of(Form1Module& m);
};

// Keeping the keyboard focus on the visible start button, so that Enter or the space bar
// starts the next draw; and the About box.
class FocusAndAbout final : public FocusReturn {
public:
    FocusAndAbout(const FocusView& view, Runtime& runtime) : m_(view), rt_(runtime) {}

    // Also makes the main window the active window.
    void Fokus() override;
    void Text_GotFocus(int index);
    void shar_Click(int k);
    void About_Click();

private:
    // While a draw runs its start button is disabled; the focus then goes to the counter,
    // where every tick puts it anyway, so that no other box can be typed into meanwhile.
    void focusStartButton(Button& button);

    FocusView m_;
    Runtime& rt_;
};
