// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

// The program's message box. A question that must be answered (Yes or No) has no close
// button and ignores Escape and the window manager's close request: only its buttons answer
// it, and Enter takes the default one. Any other box closes with Escape as usual.
class MessageBox : public QMessageBox {
    Q_OBJECT
public:
    MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, bool answerRequired,
               QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool answerRequired_;
};
