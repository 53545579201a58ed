#pragma once

#include <span>

#include <QStringView>
#include <Qt>

#include "core/form1.h"

// The designed layout of the main window, one row a control, in stacking order from front
// to back (text boxes and buttons always stand in front of labels and pictures).
namespace layout {

enum class Kind { TextBox, Button, PictureButton, Label, Picture };

// The pictures a control can show; see mainwin/pictures.h. StartDown is the start
// button's picture while it is disabled or pressed.
enum class Picture { None, Ticket6x45, Ticket5x36, TicketEuro, TicketMega, TicketPower, BallRus, BallEur, BallAmer,
                     Start, StartDown, Clear, Delete };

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

struct ControlRow {
    const char* name;             // the control's objectName
    Control Form1::*member;       // the handle; null for members of the array Text
    int textIndex;                // index in the array Text, or -1
    Kind kind;
    int left, top, width, height;  // twips
    bool visible, enabled;
    QStringView text;             // text or caption
    Look look;
    QStringView toolTip;
    int tab;                      // tab index, -1 for controls that take no focus
    Picture picture;
    QStringView accessibleName;
};

std::span<const ControlRow> controls();

// The menu bar: top menus with their entries, in order.
struct MenuRow {
    const char* name;
    MenuItem Form1::*member;
    QStringView caption;
    bool topLevel;  // a menu of the bar; the entries after it, up to the next, are its list
    bool checkable;
    bool checked;
};

std::span<const MenuRow> menus();

}  // namespace layout
