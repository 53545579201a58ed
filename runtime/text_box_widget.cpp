// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/text_box_widget.h"

#include <QMouseEvent>

TextBoxWidget::TextBoxWidget(QWidget* parent) : QLineEdit(parent) { setFrame(false); }

void TextBoxWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && isHidden()) {
        fontChangePending_ = true;
        return;
    }
    QLineEdit::changeEvent(event);
}

void TextBoxWidget::showEvent(QShowEvent* event)
{
    if (fontChangePending_) {
        fontChangePending_ = false;
        QEvent fontChange(QEvent::FontChange);
        QLineEdit::changeEvent(&fontChange);
    }
    QLineEdit::showEvent(event);
}

void TextBoxWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

void TextBoxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
