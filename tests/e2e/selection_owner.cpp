// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the window that owns the X clipboard and the one that owns the primary selection,
// 0 for none: with both 0 a paste finds nothing at all to paste.
// Usage: selection-owner (on the display named by DISPLAY)
#include <X11/Xlib.h>

#include <cstdio>
#include <initializer_list>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    for (const char* name : {"CLIPBOARD", "PRIMARY"})
        std::printf("%s %lu\n", name, XGetSelectionOwner(display, XInternAtom(display, name, False)));
    XCloseDisplay(display);
    return 0;
}
