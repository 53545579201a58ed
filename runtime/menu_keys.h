#pragma once

class QMainWindow;

// F10 opens the first menu of the window's menu bar, as on other desktops; the arrow keys
// then move through the menus and their entries.
void openFirstMenuWithF10(QMainWindow& window);
