// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/message_box.h"

#include <QCloseEvent>
#include <QKeyEvent>

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                       bool answerRequired, QWidget* parent)
    : QMessageBox(icon, title, text, buttons, parent), answerRequired_(answerRequired)
{
    if (answerRequired_)
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    if (answerRequired_ && event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void MessageBox::closeEvent(QCloseEvent* event)
{
    if (answerRequired_) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}
