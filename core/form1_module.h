// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/form1_state.h"
#include "runtime/controls.h"
#include "runtime/timer.h"

// The control array Text: the variant boxes, then the extra boxes Text(18) and Text(19).
inline constexpr int kTextBoxes = kVariantSlots + 2;
// The ball boxes shar1..shar11 and the pictures Image1..Image14.
inline constexpr int kBallBoxes = 11;
inline constexpr int kPictures = 14;

// The main window's module: its controls by name and its state record. Every subsystem of
// the window works on this one structure; it has no procedures of its own.
struct Form1Module {
    std::array<TextBox, kTextBoxes> TextArray;
    TextBox& Text(int index) { return TextArray.at(index); }

    TextBox Text19, box;
    TextBox shar1, shar2, shar3, shar4, shar5, shar6, shar7, shar8, shar9, shar10, shar11;
    Button Knopka, Knopka2, Knopka559, Knopka575, Knopka550, Knopka6_45, Knopka5_36, Clear, Udalit;
    Label Label1, Label2, Label3, Label4, Label5, Label6;
    Picture Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11, Image12, Image13,
        Image14;
    Timer Timer1, Timer2;
    MenuItem File, Open, Save, Exit, Gosloto, A5x36, A6x45, Loto, A5x50, A5x59, A5x75, About;
    Canvas drawing;  // what Line draws on the window and Cls erases
    Window window;   // the main window itself

    Form1State state;

    TextBox& shar(int k);   // ball boxes shar1..shar11
    Picture& Image(int k);  // pictures Image1..Image14
};
