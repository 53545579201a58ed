#include "runtime/command_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

void CommandButton::setPictures(const QPixmap& normal, const QPixmap& disabled, const QPixmap& pressed)
{
    normal_ = normal;
    disabled_ = disabled;
    pressed_ = pressed;
    update();
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::paintEvent(QPaintEvent* event)
{
    if (!hasPictures()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    const QPixmap& picture = !isEnabled() ? disabled_ : isDown() ? pressed_ : normal_;
    const QSizeF size = picture.deviceIndependentSize();
    const QPointF corner((width() - size.width()) / 2.0, (height() - size.height()) / 2.0);
    painter.drawPixmap(corner, picture);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        // Styles draw the frame only after keyboard navigation; Enter starts a draw here
        // whichever way the focus came, so the frame always shows.
        option.state |= QStyle::State_KeyboardFocusChange;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
