// Keeping the keyboard focus on the visible start button, so Enter or the space bar
// starts the next draw.
#include "core/form1.h"

void Form1::Fokus()
{
    if (Knopka.visible())
        Knopka.setFocus();
    if (Knopka2.visible())
        Knopka2.setFocus();
}

void Form1::Text_GotFocus(int)
{
    if (Knopka.visible())
        Knopka.setFocus();
    else
        Knopka2.setFocus();
}

void Form1::shar_Click(int) { Fokus(); }
