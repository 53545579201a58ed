// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A borderless one-line text box that reports clicks and gaining the focus; one that
// passes the focus on as it gains it tells accessibility tools nothing of that focus. A hidden box
// takes a new font into the layout of its text only when it is shown: laying the text out
// loads the font, which a box that is never shown does not need.
class TextBoxWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBoxWidget(QWidget* parent = nullptr);

    // Whether the box is passing on the focus it has just been given.
    bool handsFocusOn() const { return handsFocusOn_; }

signals:
    void clicked();
    void gotFocus();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool fontChangePending_ = false;
    bool handsFocusOn_ = false;
};
