// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/picture_label.h"

#include <QAccessible>

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

void PictureLabel::setPictureSource(LazyPixmap::Source load)
{
    pending_ = LazyPixmap(std::move(load));
    if (isVisible())
        loadPending();
}

QPixmap PictureLabel::picture()
{
    loadPending();
    return pixmap();
}

void PictureLabel::setPicture(const QPixmap& picture)
{
    pending_ = LazyPixmap();
    setPixmap(picture);
}

void PictureLabel::showEvent(QShowEvent* event)
{
    loadPending();
    ClickableLabel::showEvent(event);
}

// The picture is copied one rectangle of the region at a time. A picture partly covered by
// another control has a region of several rectangles, and drawn through all of them at once
// it is blended span by span, a large one on threads started for it, instead of copied.
void PictureLabel::paintEvent(QPaintEvent* event)
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return;
    const QRect at = QStyle::alignedRect(layoutDirection(), QStyle::visualAlignment(layoutDirection(), alignment()),
                                         shown.deviceIndependentSize().toSize(), contentsRect());
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawPixmap(at.topLeft(), shown);
    }
}

void PictureLabel::loadPending()
{
    if (pending_.pending())
        setPixmap(pending_.get());
}

void PictureLabel::setDescription(const QString& description)
{
    setAccessibleDescription(description);
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}
