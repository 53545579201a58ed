/*
 * Binds F10 across the whole window and looks the menu bar up again at each press, so menus added
 * after the call count and an empty bar does nothing.
 */
#include "runtime/menu_keys.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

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
