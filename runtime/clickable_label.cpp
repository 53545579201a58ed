// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/clickable_label.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QShortcutEvent>

#include "runtime/accessible_interfaces.h"

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) { installAccessibleInterfaces(); }

void ClickableLabel::setAccessKey(const QKeySequence& key)
{
    // Qt hands out a new id for each grab, so the old key is released before its id is
    // overwritten; otherwise it would stay grabbed. An id of 0 means no key is held.
    if (accessKeyId_)
        releaseShortcut(accessKeyId_);
    accessKey_ = key;
    accessKeyId_ = grabShortcut(key);
}

bool ClickableLabel::acts() const { return isSignalConnected(QMetaMethod::fromSignal(&ClickableLabel::clicked)); }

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
    // Qt sends the release to the label that took the press, even after the pointer has left it,
    // so dragging off cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
