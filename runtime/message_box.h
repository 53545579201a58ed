// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

class QLabel;

// The program's message box. A question that must be answered (Yes or No) has no close
// button and ignores Escape and the window manager's close request: only its buttons answer
// it. Its default button is Yes, with the keyboard focus on it, whatever order the platform
// puts the buttons in, so that Enter answers Yes. Any other box closes with Escape as usual.
class MessageBox : public QMessageBox {
    Q_OBJECT
public:
    MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, bool answerRequired,
               QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The label that shows the box's text.
    QLabel* textLabel() const;
    // Qt wraps a text wider than about half the screen. The program's prompts are a few
    // short lines, each meant to be read whole, so the text gets the width of its longest
    // line; a line wider than the screen's room wraps within it.
    void keepLinesWhole();

    bool answerRequired_;
};
