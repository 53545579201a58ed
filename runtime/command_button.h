#pragma once

#include <QPixmap>
#include <QPushButton>

// A push button that also clicks on Enter, as desktop users expect of the focused button.
// Given pictures it shows them instead of a caption: the normal one, the disabled one while
// disabled and the pressed one while held down, each centred on the button.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    void setPictures(const QPixmap& normal, const QPixmap& disabled, const QPixmap& pressed);
    bool hasPictures() const { return !normal_.isNull(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap normal_;
    QPixmap disabled_;
    QPixmap pressed_;
};
