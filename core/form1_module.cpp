// SPDX-License-Identifier: GPL-3.0-or-later
// Access to the main window's numbered controls by their number.
#include "core/form1_module.h"

#include "core/control_arrays.h"

// Turns 1-based control numbers into named members through constant tables, where a number outside
// the table makes at() throw. The two static builders call these lookups once per number and store
// the addresses for the views.
TextBox& Form1Module::shar(int k)
{
    static constexpr std::array<TextBox Form1Module::*, kBallBoxes> boxes{
        &Form1Module::shar1, &Form1Module::shar2,  &Form1Module::shar3, &Form1Module::shar4,
        &Form1Module::shar5, &Form1Module::shar6,  &Form1Module::shar7, &Form1Module::shar8,
        &Form1Module::shar9, &Form1Module::shar10, &Form1Module::shar11};
    return this->*boxes.at(k - 1);
}

Picture& Form1Module::Image(int k)
{
    static constexpr std::array<Picture Form1Module::*, kPictures> pictures{
        &Form1Module::Image1,  &Form1Module::Image2,  &Form1Module::Image3,  &Form1Module::Image4,
        &Form1Module::Image5,  &Form1Module::Image6,  &Form1Module::Image7,  &Form1Module::Image8,
        &Form1Module::Image9,  &Form1Module::Image10, &Form1Module::Image11, &Form1Module::Image12,
        &Form1Module::Image13, &Form1Module::Image14};
    return this->*pictures.at(k - 1);
}

// The result points into m, so m must outlive it and must not move.
BallBoxes BallBoxes::of(Form1Module& m)
{
    BallBoxes balls{};
    // Ball k goes to index k - 1, matching BallBoxes::operator(): shar(7) reads boxes[6].
    for (int k = 1; k <= kBallBoxes; ++k)
        balls.boxes[k - 1] = &m.shar(k);
    return balls;
}

PictureArray PictureArray::of(Form1Module& m)
{
    PictureArray pictures{};
    for (int k = 1; k <= kPictures; ++k)
        pictures.pictures[k - 1] = &m.Image(k);
    return pictures;
}
