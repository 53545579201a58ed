// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

class ClickableLabel;
class CommandButton;
class DrawingSurface;
class QAction;
class PictureLabel;
class QWidget;
class TextBoxWidget;

// Handles on a window's controls, one kind a kind of control, each with only the
// properties its kind has. Places and sizes are in twips. "Visible" and "enabled" are the
// control's own flags, not whether its window happens to be shown.

// What every control has: its visibility and its place. A handle is made from a widget of
// its own kind, so that it reaches its widget without a cast; one used before it is bound
// stops the program (handle_binding.h).
class ControlHandle {
public:
    QWidget* widget() const { return &w(); }

    bool visible() const;
    void setVisible(bool on);

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);

protected:
    ControlHandle(const char* kind, QWidget* widget) : kind_(kind), w_(widget) {}

    QWidget& w() const;
    const char* kind() const { return kind_; }
    bool enabledFlag() const;
    // Moves the keyboard focus here. A control that cannot take the focus now (hidden or
    // disabled) leaves it where it is.
    void takeFocus();
    bool focused() const;

private:
    const char* kind_;
    QWidget* w_;
};

// A text box: its text, and it can take the focus.
class TextBox : public ControlHandle {
public:
    TextBox() : TextBox(nullptr) {}
    explicit TextBox(TextBoxWidget* widget);

    TextBoxWidget* box() const;

    QString text() const;
    void setText(const QString& text);
    // A text that a later one soon replaces (a draw's rolling numbers): text() returns it
    // and the box shows it, but takes it as its own text only on settlePassingText(),
    // setText or the user's coming to it (text_box_widget.h).
    void showPassingText(const QString& text);
    void settlePassingText();
    bool enabled() const { return enabledFlag(); }
    void setFocus() { takeFocus(); }
    // Whether this box is the focus of its window (also while the window is inactive).
    bool hasFocus() const { return focused(); }

private:
    TextBoxWidget* box_;
};

// A label: a caption, which the user cannot edit; it takes no focus.
class Label : public ControlHandle {
public:
    Label() : Label(nullptr) {}
    explicit Label(ClickableLabel* widget);

    ClickableLabel* label() const;

    QString caption() const;
    void setCaption(const QString& caption);
    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool on);

private:
    ClickableLabel* label_;
};

// A command button, with a caption or pictures.
class Button : public ControlHandle {
public:
    Button() : Button(nullptr) {}
    explicit Button(CommandButton* widget);

    CommandButton* button() const;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool on);
    void setFocus() { takeFocus(); }
    bool hasFocus() const { return focused(); }

private:
    CommandButton* button_;
};

// A picture: shown at its own size, top-left corner at the control's place; no focus.
class Picture : public ControlHandle {
public:
    Picture() : Picture(nullptr) {}
    explicit Picture(PictureLabel* widget);

    PictureLabel* pictureLabel() const;
    QPixmap picture() const;
    // The control takes the picture's size.
    void setPicture(const QPixmap& picture);
    // What a screen reader tells of the picture besides its name.
    void setDescription(const QString& description);

private:
    PictureLabel* picture_;
};

// A menu or menu entry.
class MenuItem {
public:
    MenuItem() = default;
    explicit MenuItem(QAction* action) : a_(action) {}

    QAction* action() const;
    bool checked() const;
    // Only the checked entry shows a mark: an unchecked one shows no empty box either, so a
    // list of exclusive choices does not read as a list of options.
    void setChecked(bool on);
    bool enabled() const;
    void setEnabled(bool on);
    QString caption() const;

private:
    QAction* a_ = nullptr;
};

// A top-level window.
class Window {
public:
    Window() = default;
    explicit Window(QWidget* window) : w_(window) {}

    bool visible() const;
    // Takes the window off the screen; it lives on until the program ends.
    void hide();

private:
    QWidget* w_ = nullptr;
};

// Straight lines drawn on a window in twips, kept until erased.
class Canvas {
public:
    Canvas() = default;
    explicit Canvas(DrawingSurface* surface) : s_(surface) {}

    DrawingSurface& surface() const;

    // A line between two points in twips, in a colour written 0x00BBGGRR.
    void Line(float x1, float y1, float x2, float y2, quint32 bgrColor);
    // Erases everything drawn.
    void Cls();

private:
    DrawingSurface* s_ = nullptr;
};
