// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QLineEdit>
#include <QPixmap>

#include "runtime/text_box_picture.h"

// A borderless one-line text box that reports clicks and gaining the focus; one that
// passes the focus on as it gains it tells accessibility tools nothing of that focus. A hidden box
// takes a new font into the layout of its text only when it is shown: laying the text out
// loads the font, which a box that is never shown does not need.
//
// A box can also show a passing text, one that a later one soon replaces (a draw's rolling
// numbers): as a picture of itself with that text, without taking it as its own text, which
// lays it out and tells accessibility tools of it. It takes the passing text as its own when
// told to, when it gets the focus or the mouse, when its look changes (its size, font,
// colours, window activation), or where it cannot show the picture (text_box_picture.h).
class TextBoxWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBoxWidget(QWidget* parent = nullptr);

    // Whether the box is passing on the focus it has just been given.
    bool handsFocusOn() const { return handsFocusOn_; }

    void showPassingText(const QString& text);
    void settlePassingText();
    // Sets the box's own text, in place of any passing one.
    void setOwnText(const QString& text);
    // The passing text while the box shows one, else its own.
    QString shownText() const { return passing_.value_or(text()); }

signals:
    void clicked();
    void gotFocus();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool fontChangePending_ = false;
    bool handsFocusOn_ = false;
    std::optional<QString> passing_;
    QPixmap passingPicture_;
    std::optional<TextBoxLook> look_;
};
