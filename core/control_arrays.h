// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/form1_module.h"

// The numbered controls of the main window as a view hands them on, called by number as
// the window names them: Text(k) from 0, shar(k) and Image(k) from 1.
struct TextBoxArray {
    std::array<TextBox, kTextBoxes>& boxes;
    TextBox& operator()(int k) const { return boxes.at(k); }
};

struct BallBoxes {
    std::array<TextBox*, kBallBoxes> boxes;
    TextBox& operator()(int k) const { return *boxes.at(k - 1); }

    static BallBoxes of(Form1Module& m);
};

struct PictureArray {
    std::array<Picture*, kPictures> pictures;
    Picture& operator()(int k) const { return *pictures.at(k - 1); }

    static PictureArray of(Form1Module& m);
};
