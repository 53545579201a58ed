// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/menu_bar.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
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
    action->setShortcut(QKeySequence(QString::fromLatin1(entry.keys), QKeySequence::PortableText));
    if (entry.checked)
        MenuItem(action).setChecked(true);
    return action;
}

namespace {

// Enter, Space and Down choose a highlighted bar entry without a list, as they open a
// menu: when the bar has the keyboard, and also when the entry is highlighted with the
// keyboard still on the window's focused control (the arrows reached it from a menu opened
// without the bar taking the keyboard); the other keys then go to the bar. A highlight
// under the mouse is the mouse's: its keys stay with the window.
class BarCommandKeys : public QObject {
public:
    explicit BarCommandKeys(QMenuBar& bar) : QObject(&bar), bar_(bar) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || forwarding_)
            return QObject::eventFilter(watched, event);
        const bool barHasKeyboard = watched == &bar_;
        if (!barHasKeyboard && !keyboardHighlight(watched))
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        QAction* active = bar_.activeAction();
        const int code = key->key();
        if (active && !active->menu()
            && (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Space || code == Qt::Key_Down)) {
            // Leaving the bar first gives the keyboard back to where it was.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            forwarding_ = true;
            QCoreApplication::sendEvent(&bar_, &escape);
            forwarding_ = false;
            bar_.setActiveAction(nullptr);
            // The command runs from the event loop, as a click's does.
            QMetaObject::invokeMethod(active, &QAction::trigger, Qt::QueuedConnection);
            return true;
        }
        if (barHasKeyboard)
            return QObject::eventFilter(watched, event);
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
        return widget && widget == QApplication::focusWidget() && widget->window() == bar_.window()
               && bar_.activeAction() && !QApplication::activePopupWidget()
               && !bar_.rect().contains(bar_.mapFromGlobal(QCursor::pos()));
    }

    QMenuBar& bar_;
    bool forwarding_ = false;
};

}  // namespace

void letBarCommandsActOnKeys(QMenuBar& bar) { new BarCommandKeys(bar); }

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

void tellMenuTitlesAsTheyOpen(QMenuBar& bar)
{
    for (QAction* title : bar.actions()) {
        if (!title->menu())
            continue;
        QObject::connect(title->menu(), &QMenu::aboutToShow, &bar, [&bar, title] {
            // After the events of this moment: the menu closed before it gives the focus back
            // to the window's control, which would otherwise be the last focus told.
            QMetaObject::invokeMethod(
                &bar,
                [&bar, title] {
                    const qsizetype index = bar.actions().indexOf(title);
                    if (index < 0 || bar.activeAction() != title)
                        return;
                    QAccessibleEvent focus(&bar, QAccessible::Focus);
                    focus.setChild(int(index));
                    QAccessible::updateAccessibility(&focus);
                },
                Qt::QueuedConnection);
        });
    }
}
