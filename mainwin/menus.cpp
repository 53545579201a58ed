// The main window's menu bar, built from its table.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "mainwin/form1.h"
#include "mainwin/layout_table.h"

// A top menu with entries opens a list; one without (About) acts when chosen.
void Form1::buildMenus()
{
    const std::span<const layout::MenuRow> rows = layout::menus();
    QMenu* currentMenu = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const layout::MenuRow& row = rows[i];
        const QString caption = row.caption.toString();
        QAction* action = nullptr;
        if (!row.topLevel) {
            action = currentMenu->addAction(caption);
        } else if (i + 1 < rows.size() && !rows[i + 1].topLevel) {
            currentMenu = menuBar()->addMenu(caption);
            currentMenu->setObjectName(QString::fromLatin1(row.name));
            action = currentMenu->menuAction();
        } else {
            action = menuBar()->addAction(caption);
        }
        action->setObjectName(QString::fromLatin1(row.name));
        m_.*row.member = MenuItem(action);
        if (row.checkable)
            (m_.*row.member).setChecked(row.checked);
    }
}
