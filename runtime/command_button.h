#pragma once

#include <functional>

#include <QPixmap>
#include <QPushButton>

// A push button that also clicks on Enter, as desktop users expect of the focused button.
// Given pictures it shows them instead of a caption: the normal one, the disabled one while
// disabled and the pressed one while held down, each centred on the button. Each picture
// comes from its source when the button is first painted in that state, so that one never
// shown is never decoded.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    using PictureSource = std::function<QPixmap()>;
    void setPictures(PictureSource normal, PictureSource disabled, PictureSource pressed);
    bool hasPictures() const { return bool(normal_.source) || !normal_.picture.isNull(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct LazyPicture {
        PictureSource source;  // until first asked for
        QPixmap picture;
        const QPixmap& get();
    };

    LazyPicture normal_;
    LazyPicture disabled_;
    LazyPicture pressed_;
};
