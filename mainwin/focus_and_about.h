#pragma once

#include "core/outcalls.h"

struct Form1Module;
class Button;
class Runtime;

// Keeping the keyboard focus on the visible start button, so that Enter or the space bar
// starts the next draw; and the About box.
class FocusAndAbout final : public FocusReturn {
public:
    FocusAndAbout(Form1Module& module, Runtime& runtime) : m_(module), rt_(runtime) {}

    void Fokus() override;
    void Text_GotFocus(int index);
    void shar_Click(int k);
    void About_Click();

private:
    // While a draw runs its start button is disabled; the focus then goes to the counter,
    // where every tick puts it anyway, so that no other box can be typed into meanwhile.
    void focusStartButton(Button& button);

    Form1Module& m_;
    Runtime& rt_;
};
