// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/text_box_widget.h"

#include <QMouseEvent>
#include <QTimer>

#include "runtime/accessible_interfaces.h"

TextBoxWidget::TextBoxWidget(QWidget* parent) : QLineEdit(parent)
{
    installAccessibleInterfaces();
    setFrame(false);
}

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
    // Qt tells accessibility tools of a focus once the box has had it, after this event, so
    // the tools would take the box for the focused control; for as long as that telling
    // lasts the box is not there for them.
    if (!hasFocus()) {
        handsFocusOn_ = true;
        QTimer::singleShot(0, this, [this] { handsFocusOn_ = false; });
    }
}

void TextBoxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
