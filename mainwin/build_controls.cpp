// SPDX-License-Identifier: GPL-3.0-or-later
// Building the main window's controls from the layout table: one widget a row, of the kind
// its handle names, bound to that handle; then stacking and tab order.
#include <algorithm>

#include <QCoreApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleOption>

#include "mainwin/form1.h"
#include "mainwin/layout_table.h"
#include "mainwin/pictures.h"
#include "runtime/access_keys.h"
#include "runtime/clickable_label.h"
#include "runtime/command_button.h"
#include "runtime/drawing_surface.h"
#include "runtime/picture_label.h"
#include "runtime/text_box_widget.h"
#include "runtime/twips.h"

namespace {

using namespace layout_table;

QString translated(const char* text) { return QCoreApplication::translate("Form1", text); }

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Clang 14 does not yet deduce an aggregate's template arguments from its initialisers.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The system colours as the window was designed with them. Every control gets its text and
// background colours from the design together, whatever the desktop's palette: a designed
// background with the theme's text colour (or the other way round) can be unreadable.
QColor resolveColor(quint32 value)
{
    switch (value) {
    case kScrollBars: return QColor(0xC8, 0xC8, 0xC8);
    case kWindowBackground: return Qt::white;
    case kWindowText: return Qt::black;
    case kButtonFace: return QColor(0xF0, 0xF0, 0xF0);
    case kButtonText: return Qt::black;
    default: return colorFromBgr(value);
    }
}

QFont fontOf(const Look& look)
{
    // The family the name stands for (fonts.cpp): given the name itself, the font database
    // first fails to find it and works out fallback fonts for it.
    QFont font(QFont::substitute(look.font.toString()));
    // Points at 96 dots per inch, the density at which the window is laid out in twips, at
    // the layout scale.
    font.setPixelSize(qRound(twips::scaled(look.points * 96.0 / 72.0)));
    font.setBold(look.bold);
    return font;
}

// Colours and font of a control that shows text; its palette roles are those of its kind.
void applyLook(QWidget* widget, const Look& look, QPalette::ColorRole backRole, QPalette::ColorRole foreRole)
{
    QPalette palette = widget->palette();
    if (look.back != kTransparent) {
        palette.setColor(backRole, resolveColor(look.back));
        widget->setAutoFillBackground(backRole != QPalette::Base);
    }
    palette.setColor(foreRole, resolveColor(look.fore));
    widget->setPalette(palette);
    widget->setFont(fontOf(look));
}

QPixmap disabledLook(const QPixmap& picture, const QWidget* widget)
{
    QStyleOption option;
    option.initFrom(widget);
    return widget->style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
}

TextBoxWidget* makeTextBox(const ControlRow& row, QWidget* parent)
{
    auto* box = new TextBoxWidget(parent);
    // Hidden before its font comes, so that a hidden box lays its text out in its own font
    // only when it is shown; the look before the text, which is laid out again whenever
    // the font changes.
    box->setVisible(row.visible);
    applyLook(box, row.look, QPalette::Base, QPalette::Text);
    // A box with a background of its own covers every pixel of its place, so that a new text
    // repaints the box alone and not the pictures and the window under it.
    box->setAttribute(Qt::WA_OpaquePaintEvent, row.look.back != kTransparent);
    box->setText(translated(row.text));
    box->setAlignment(row.look.align);
    return box;
}

// The start buttons show their red picture while disabled or pressed; the clear button
// keeps its picture; the others fade theirs while disabled.
CommandButton* makeButton(const ControlRow& row, QWidget* parent)
{
    auto* button = new CommandButton(translated(row.text), parent);
    applyLook(button, row.look, QPalette::Button, QPalette::ButtonText);
    if (row.picture == Artwork::None)
        return button;
    const auto picture = [artwork = row.picture] { return loadPicture(artwork); };
    if (row.picture == Artwork::Start) {
        const auto down = [] { return loadPicture(Artwork::StartDown); };
        button->setPictures(picture, down, down);
    } else if (row.picture == Artwork::Clear) {
        button->setPictures(picture, picture, picture);
    } else {
        button->setPictures(
            picture, [picture, button] { return disabledLook(picture(), button); }, picture);
    }
    return button;
}

ClickableLabel* makeLabel(const ControlRow& row, QWidget* parent)
{
    auto* label = new ClickableLabel(parent);
    label->setFocusPolicy(Qt::NoFocus);
    label->setText(translated(row.text));
    label->setAlignment(row.look.align);
    applyLook(label, row.look, QPalette::Window, QPalette::WindowText);
    return label;
}

PictureLabel* makePicture(const ControlRow& row, QWidget* parent)
{
    auto* picture = new PictureLabel(parent);
    picture->setFocusPolicy(Qt::NoFocus);
    picture->setPictureSource([artwork = row.picture] { return loadPicture(artwork); });
    return picture;
}

// Builds the row's widget and binds it to the row's handle in the module.
QWidget* buildAndBind(const ControlRow& row, Form1Module& m, QWidget* parent)
{
    return std::visit(Overloaded{
                          [&](TextBox Form1Module::*member) -> QWidget* {
                              auto* box = makeTextBox(row, parent);
                              m.*member = TextBox(box);
                              return box;
                          },
                          [&](Tx array) -> QWidget* {
                              auto* box = makeTextBox(row, parent);
                              m.Text(array.index) = TextBox(box);
                              return box;
                          },
                          [&](Button Form1Module::*member) -> QWidget* {
                              auto* button = makeButton(row, parent);
                              m.*member = Button(button);
                              return button;
                          },
                          [&](Label Form1Module::*member) -> QWidget* {
                              auto* label = makeLabel(row, parent);
                              m.*member = Label(label);
                              return label;
                          },
                          [&](Picture Form1Module::*member) -> QWidget* {
                              auto* picture = makePicture(row, parent);
                              m.*member = Picture(picture);
                              return picture;
                          },
                      },
                      row.binding);
}

// Text boxes and buttons stand in front of every label, picture and drawn line.
bool standsInFront(const ControlRow& row)
{
    return !std::holds_alternative<Label Form1Module::*>(row.binding)
           && !std::holds_alternative<Picture Form1Module::*>(row.binding);
}

}  // namespace

Form1::BuiltControls Form1::buildControls(QWidget* inner)
{
    const std::span<const ControlRow> rows = controls();
    BuiltControls built(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        QWidget* widget = buildAndBind(row, m_, inner);
        widget->setObjectName(QString::fromLatin1(row.name));
        if (*row.toolTip)
            widget->setToolTip(translated(row.toolTip));
        if (*row.accessibleName)
            widget->setAccessibleName(translated(row.accessibleName));
        if (*row.accessKey)
            setAccessKey(*widget, QKeySequence(translated(row.accessKey), QKeySequence::PortableText));
        twips::place(widget, QRect(row.left, row.top, row.width, row.height));
        widget->setVisible(row.visible);
        widget->setEnabled(row.enabled);
        built[i] = {&row, widget};
    }
    return built;
}

// Among labels and pictures the one listed first in front, then the drawing, then every
// text box and button.
void Form1::stackControls(const BuiltControls& built, QWidget* inner)
{
    auto* drawing = new DrawingSurface(inner);
    drawing->setGeometry(inner->rect());
    m_.drawing = Canvas(drawing);
    for (auto it = built.rbegin(); it != built.rend(); ++it)
        if (!standsInFront(*it->first))
            it->second->raise();
    drawing->raise();
    for (const auto& [row, widget] : built)
        if (standsInFront(*row))
            widget->raise();
}

void Form1::setTabOrder(const BuiltControls& built)
{
    std::vector<std::pair<int, QWidget*>> order;
    for (const auto& [row, widget] : built)
        if (row->tab >= 0)
            order.emplace_back(row->tab, widget);
    std::sort(order.begin(), order.end());
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
}
