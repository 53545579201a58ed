// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/announcement.h"

#include "runtime/accessible_interfaces.h"

Announcement::Announcement(QWidget* parent) : QWidget(parent)
{
    installAccessibleInterfaces();
    setObjectName(QStringLiteral("announcement"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

// A screen reader speaks a notification as it comes to show.
void Announcement::announce(const QString& sentence)
{
    setAccessibleName(sentence);
    hide();
    show();
}
