// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

// Where a row of a window's menu table goes on its menu bar.
enum class MenuPlace {
    TopMenu,     // a menu of the bar, opening a list of the entries after it
    Entry,       // an entry of the top menu above it
    TopCommand,  // a bar entry without a list, acting when chosen
};

// What the menu bar shows of one row.
struct MenuEntry {
    MenuPlace place;
    const char* name;     // the objectName of its action, and of the menu a top menu opens
    const char* caption;  // UTF-8, translated in the context the menu bar is built in
    bool enabled;
    bool checked;           // only a checked entry shows a mark
    const char* keys = "";  // its shortcut, as the text of a key sequence
};

// Adds one entry to the bar, an Entry under the top menu added last: the entry's action.
QAction* addMenuEntry(QMenuBar& bar, QMenu*& lastTopMenu, const MenuEntry& entry, const char* context);

// A bar entry without a list acts on Enter, Space and Down when the keyboard has reached it
// (F10 and the arrow keys), as a top menu opens on them; the other keys then go on moving
// through the bar.
void letBarCommandsActOnKeys(QMenuBar& bar);

// Accessibility tools hear of a top menu's title, as the focus, each time its menu opens,
// so that moving from menu to menu with the arrows tells each title.
void tellMenuTitlesAsTheyOpen(QMenuBar& bar);

// Builds a window's menu bar from its menu table in order, binding each row's handle: a
// row holds its entry and the MenuItem member of owner that it binds (none for a menu that
// no procedure uses). The captions are translated in the translation context given; a
// caption's "&" marks its access key.
template <class Owner, class Rows>
void buildMenuBar(QMenuBar& bar, Owner& owner, const Rows& rows, const char* context)
{
    QMenu* lastTopMenu = nullptr;
    for (const auto& row : rows) {
        QAction* action = addMenuEntry(bar, lastTopMenu, row.entry, context);
        if (row.member)
            owner.*row.member = MenuItem(action);
    }
    letBarCommandsActOnKeys(bar);
    tellMenuTitlesAsTheyOpen(bar);
}

// F10 opens the first menu of the window's menu bar, as on other desktops; the arrow keys
// then move through the menus and their entries.
void openFirstMenuWithF10(QMainWindow& window);
