// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <variant>

#include <QStringView>
#include <Qt>

#include "core/form1_module.h"
#include "runtime/menu_bar.h"

// The designed layout of the main window, one row a control, in stacking order from front
// to back (text boxes and buttons always stand in front of labels and pictures). Its texts
// are Russian, those marked for translation translated in the context "Form1" as the
// window is built; lottery names are not marked and stay as they are in every language.
namespace layout_table {

// The pictures a control can show; see mainwin/pictures.h. StartDown is the start
// button's picture while it is disabled or pressed.
enum class Artwork {
    None,
    Ticket6x45,
    Ticket5x36,
    TicketEuro,
    TicketMega,
    TicketPower,
    BallRus,
    BallEur,
    BallAmer,
    Start,
    StartDown,
    Clear,
    Delete
};

// Colours are 0x00BBGGRR; values with the high bit set name a system colour instead.
inline constexpr quint32 kScrollBars = 0x80000000;
inline constexpr quint32 kWindowBackground = 0x80000005;
inline constexpr quint32 kWindowText = 0x80000008;
inline constexpr quint32 kButtonFace = 0x8000000F;
inline constexpr quint32 kButtonText = 0x80000012;
inline constexpr quint32 kTransparent = 0xFFFFFFFF;

struct Look {
    quint32 back;
    quint32 fore;
    Qt::Alignment align;
    QStringView font;
    double points;
    bool bold;
};

// A member of the control array Text, by its index.
struct Tx {
    int index;
};

// The handle a row binds; its type is the kind of control the row builds, so a row cannot
// build one kind of control for a handle of another.
using Binding =
    std::variant<TextBox Form1Module::*, Tx, Button Form1Module::*, Label Form1Module::*, Picture Form1Module::*>;

struct ControlRow {
    const char* name;  // the control's objectName
    Binding binding;
    int left, top, width, height;  // twips
    bool visible, enabled;
    const char* text;  // text or caption, UTF-8; in a caption "&" marks its access key (Alt and the letter)
    Look look;
    const char* toolTip;
    int tab;          // tab index, -1 for controls that take no focus
    Artwork picture;  // a button's or picture's picture
    const char* accessibleName;
    const char* accessKey = "";  // the key of a control whose caption cannot show one, UTF-8
};

std::span<const ControlRow> controls();

// The menu bar: top menus with their entries, in order (see buildMenuBar).
struct MenuRow {
    MenuItem Form1Module::*member;
    MenuEntry entry;
};

std::span<const MenuRow> menus();

}  // namespace layout_table
