// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/command_button.h"

#include <QKeyEvent>
#include <QPainter>

void CommandButton::setPictures(PictureSource normal, PictureSource disabled, PictureSource pressed)
{
    normal_ = LazyPixmap(std::move(normal));
    disabled_ = LazyPixmap(std::move(disabled));
    pressed_ = LazyPixmap(std::move(pressed));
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
    const QPixmap& picture = (!isEnabled() ? disabled_ : isDown() ? pressed_ : normal_).get();
    const QSizeF size = picture.deviceIndependentSize();
    const QPointF corner((width() - size.width()) / 2.0, (height() - size.height()) / 2.0);
    painter.drawPixmap(corner, picture);
    // A dotted frame inside the edge shows the focus: Enter starts a draw here whichever way
    // the focus came. (Styles draw theirs faintly, or only after keyboard navigation.)
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(3.5, 3.5, -4.5, -4.5));
    }
}
