#include "runtime/menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QAction* addMenuEntry(QMenuBar& bar, QMenu*& lastTopMenu, const MenuEntry& entry)
{
    const QString caption = entry.caption.toString();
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
    if (entry.checked)
        MenuItem(action).setChecked(true);
    return action;
}
