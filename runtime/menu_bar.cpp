// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMainWindow>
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
    action->setShortcut(QKeySequence(QString::fromLatin1(entry.keys)));
    if (entry.checked)
        MenuItem(action).setChecked(true);
    return action;
}

namespace {

// F10 and the arrow keys highlight a bar entry without giving the bar the keyboard, so a
// key pressed then goes to the window's focused control. While an entry stays highlighted
// with no list open (one without a list, reached with the arrows), the keys go to the bar
// instead, and Enter, Space and Down choose that entry. A highlight under the mouse is
// the mouse's: its keys stay with the window.
class BarCommandKeys : public QObject {
public:
    explicit BarCommandKeys(QMenuBar& bar) : QObject(&bar), bar_(bar) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || watched == &bar_ || !keyboardHighlight(watched))
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        QAction* active = bar_.activeAction();
        const int code = key->key();
        if (!active->menu()
            && (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Space || code == Qt::Key_Down)) {
            bar_.setActiveAction(nullptr);
            // The command runs from the event loop, as a click's does.
            QMetaObject::invokeMethod(active, &QAction::trigger, Qt::QueuedConnection);
            return true;
        }
        // A key the bar does not take goes back up to the window, past this filter.
        forwarding_ = true;
        QCoreApplication::sendEvent(&bar_, key);
        forwarding_ = false;
        return true;
    }

private:
    bool keyboardHighlight(QObject* watched) const
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        return !forwarding_ && widget && widget == QApplication::focusWidget() && widget->window() == bar_.window()
               && bar_.activeAction() && !QApplication::activePopupWidget()
               && !bar_.rect().contains(bar_.mapFromGlobal(QCursor::pos()));
    }

    QMenuBar& bar_;
    bool forwarding_ = false;
};

}  // namespace

void letBarCommandsActOnKeys(QMenuBar& bar) { bar.installEventFilter(new BarCommandKeys(bar)); }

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
