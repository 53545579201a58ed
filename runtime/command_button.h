// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

#include "runtime/lazy_pixmap.h"

// A push button that also clicks on Enter, as desktop users expect of the focused button.
// Given pictures it shows them instead of a caption: the normal one, the disabled one while
// disabled and the pressed one while held down, each centred on the button. Each picture
// comes from its source when the button is first painted in that state, so that one never
// shown is never decoded.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    using PictureSource = LazyPixmap::Source;
    void setPictures(PictureSource normal, PictureSource disabled, PictureSource pressed);
    bool hasPictures() const { return !normal_.isEmpty(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    LazyPixmap normal_;
    LazyPixmap disabled_;
    LazyPixmap pressed_;
};
