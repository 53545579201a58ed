#pragma once

#include <QPixmap>
#include <QString>

class QAction;
class QWidget;

// A handle on one control of a window, with the properties the window's procedures use.
// Places and sizes are in twips. "Visible" and "enabled" are the control's own flags, not
// whether its window happens to be shown.
class Control {
public:
    Control() = default;
    explicit Control(QWidget* widget) : w_(widget) {}

    QWidget* widget() const { return w_; }

    bool visible() const;
    void setVisible(bool on);
    bool enabled() const;
    void setEnabled(bool on);

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);

    // Text of a text box.
    QString text() const;
    void setText(const QString& text);

    // Caption of a label or a button.
    QString caption() const;
    void setCaption(const QString& caption);

    // Picture of a picture control, which takes the picture's size.
    QPixmap picture() const;
    void setPicture(const QPixmap& picture);

    // Moves the keyboard focus here. A control that cannot take the focus now (hidden or
    // disabled) leaves it where it is.
    void setFocus();
    // Whether this control is the focus of its window (also while the window is inactive).
    bool hasFocus() const;

private:
    QWidget* w_ = nullptr;
};

// A handle on a menu or menu entry.
class MenuItem {
public:
    MenuItem() = default;
    explicit MenuItem(QAction* action) : a_(action) {}

    QAction* action() const { return a_; }
    bool checked() const;
    void setChecked(bool on);
    bool enabled() const;
    void setEnabled(bool on);
    QString caption() const;

private:
    QAction* a_ = nullptr;
};
