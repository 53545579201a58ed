// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/clickable_label.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcutEvent>

void ClickableLabel::setAccessKey(const QKeySequence& key)
{
    if (accessKeyId_)
        releaseShortcut(accessKeyId_);
    accessKeyId_ = grabShortcut(key);
}

bool ClickableLabel::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && accessKeyId_
        && static_cast<QShortcutEvent*>(event)->shortcutId() == accessKeyId_) {
        emit clicked();
        return true;
    }
    return QLabel::event(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
