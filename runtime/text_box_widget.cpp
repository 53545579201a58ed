#include "runtime/text_box_widget.h"

#include <QMouseEvent>

TextBoxWidget::TextBoxWidget(QWidget* parent) : QLineEdit(parent) { setFrame(false); }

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
