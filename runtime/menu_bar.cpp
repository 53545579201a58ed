// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/menu_bar.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

QAction* addMenuEntry(QMenuBar& bar, QMenu*& lastTopMenu, const MenuEntry& entry, const char* context)
{
    const QString caption = QCoreApplication::translate(context, entry.caption);
    QAction* action = nullptr;
    switch (entry.place) {
    case MenuPlace::TopMenu:
        lastTopMenu = bar.addMenu(caption);
        lastTopMenu->setObjectName(QString::fromLatin1(entry.name));
        action = lastTopMenu->menuAction();
        break;
    case MenuPlace::Entry: action = lastTopMenu->addAction(caption); break;
    case MenuPlace::TopCommand: action = bar.addAction(caption); break;
    }
    action->setObjectName(QString::fromLatin1(entry.name));
    action->setEnabled(entry.enabled);
    action->setShortcut(QKeySequence(QString::fromLatin1(entry.keys)));
    if (entry.checked)
        MenuItem(action).setChecked(true);
    return action;
}

void openFirstMenuWithF10(QMainWindow& window)
{
    auto* key = new QAction(&window);
    key->setObjectName(QStringLiteral("openFirstMenu"));
    key->setShortcut(Qt::Key_F10);
    key->setShortcutContext(Qt::WindowShortcut);
    window.addAction(key);
    QObject::connect(key, &QAction::triggered, &window, [&window] {
        QMenuBar* bar = window.menuBar();
        const QList<QAction*> menus = bar->actions();
        if (!menus.isEmpty())
            bar->setActiveAction(menus.first());
    });
}
