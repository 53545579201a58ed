// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/controls.h"

#include <QAction>

#include "runtime/clickable_label.h"
#include "runtime/command_button.h"
#include "runtime/drawing_surface.h"
#include "runtime/handle_binding.h"
#include "runtime/picture_label.h"
#include "runtime/text_box_widget.h"
#include "runtime/twips.h"

// The shared properties below reach the widget through here, so the binding is checked at each use
// and not when the handle is made; kind_ tells boundObject which sort of handle it was.
QWidget& ControlHandle::w() const { return boundObject(w_, kind_); }

bool ControlHandle::visible() const { return !w().isHidden(); }
void ControlHandle::setVisible(bool on) { w().setVisible(on); }

int ControlHandle::left() const { return twips::geometry(&w()).x(); }
int ControlHandle::top() const { return twips::geometry(&w()).y(); }
int ControlHandle::width() const { return twips::geometry(&w()).width(); }
int ControlHandle::height() const { return twips::geometry(&w()).height(); }

namespace {

// Changes one side of a control's place, keeping the others.
template <typename Change>
void reshape(QWidget& w, Change change)
{
    // The whole rectangle is read, changed and placed again in twips. With left 100 and width 300,
    // moveLeft(250) keeps the width at 300, while setWidth(500) keeps the left at 100.
    QRect r = twips::geometry(&w);
    change(r);
    twips::place(&w, r);
}

}  // namespace

void ControlHandle::setLeft(int t)
{
    reshape(w(), [t](QRect& r) { r.moveLeft(t); });
}
void ControlHandle::setTop(int t)
{
    reshape(w(), [t](QRect& r) { r.moveTop(t); });
}
void ControlHandle::setWidth(int t)
{
    reshape(w(), [t](QRect& r) { r.setWidth(t); });
}
void ControlHandle::setHeight(int t)
{
    reshape(w(), [t](QRect& r) { r.setHeight(t); });
}

bool ControlHandle::enabledFlag() const { return !w().testAttribute(Qt::WA_Disabled); }

void ControlHandle::takeFocus()
{
    // isEnabled() is also false when a parent is disabled. The hidden case has to be stopped here,
    // because Qt would keep the request and move the focus once the widget is shown.
    if (w().isHidden() || !w().isEnabled())
        return;
    w().setFocus(Qt::OtherFocusReason);
}

bool ControlHandle::focused() const { return w().window()->focusWidget() == &w(); }

// The same pointer is kept twice: as a plain QWidget in the base, for place and visibility, and
// under its own type here, for what only a text box has. Both are set once, together, so they
// cannot disagree; the other kinds do likewise.
TextBox::TextBox(TextBoxWidget* widget) : ControlHandle("TextBox", widget), box_(widget) {}
TextBoxWidget* TextBox::box() const { return &boundObject(box_, kind()); }
// Reads what the box shows, so a passing text is returned even before it is settled.
QString TextBox::text() const { return box()->shownText(); }
void TextBox::setText(const QString& text) { box()->setOwnText(text); }
void TextBox::showPassingText(const QString& text) { box()->showPassingText(text); }
void TextBox::settlePassingText() { box()->settlePassingText(); }

Label::Label(ClickableLabel* widget) : ControlHandle("Label", widget), label_(widget) {}
ClickableLabel* Label::label() const { return &boundObject(label_, kind()); }
QString Label::caption() const { return label()->text(); }
void Label::setCaption(const QString& caption) { label()->setText(caption); }
void Label::setEnabled(bool on) { w().setEnabled(on); }

Button::Button(CommandButton* widget) : ControlHandle("Button", widget), button_(widget) {}
CommandButton* Button::button() const { return &boundObject(button_, kind()); }
void Button::setEnabled(bool on) { w().setEnabled(on); }

Picture::Picture(PictureLabel* widget) : ControlHandle("Picture", widget), picture_(widget) {}
PictureLabel* Picture::pictureLabel() const { return &boundObject(picture_, kind()); }
void Picture::setDescription(const QString& description) { pictureLabel()->setDescription(description); }
QPixmap Picture::picture() const { return pictureLabel()->picture(); }
void Picture::setPicture(const QPixmap& picture)
{
    pictureLabel()->setPicture(picture);
    // Unrounded: a picture made smaller to the layout scale is a fraction of a pixel off its
    // scaled size, and reads back as its designed twips where the screen has at least one
    // pixel for each pixel of the design.
    const QSizeF size = picture.deviceIndependentSize();
    // Only the size changes; the top-left corner stays. A picture 301 pixels wide with a device
    // pixel ratio of 2 measures 150.5 logical pixels, and that half pixel is still there when it
    // is turned into twips.
    reshape(w(),
            [size](QRect& r) { r.setSize(QSize(twips::fromPixels(size.width()), twips::fromPixels(size.height()))); });
}

QAction* MenuItem::action() const { return &boundObject(a_, "MenuItem"); }
bool MenuItem::checked() const { return action()->isChecked(); }
void MenuItem::setChecked(bool on)
{
    // An entry must be checkable before it can show as checked. On the way off, the second call
    // still clears the state itself, not just the mark.
    action()->setCheckable(on);
    action()->setChecked(on);
}
bool MenuItem::enabled() const { return action()->isEnabled(); }
void MenuItem::setEnabled(bool on) { action()->setEnabled(on); }
QString MenuItem::caption() const { return action()->text(); }

bool Window::visible() const { return !boundObject(w_, "Window").isHidden(); }
void Window::hide() { boundObject(w_, "Window").hide(); }

DrawingSurface& Canvas::surface() const { return boundObject(s_, "Canvas"); }

void Canvas::Line(float x1, float y1, float x2, float y2, quint32 bgrColor)
{
    // The points are passed on in twips, as the surface keeps them so and converts to pixels when
    // it paints. In the colour, red is the lowest byte: 0x000000FF is pure red.
    surface().line(QPointF(x1, y1), QPointF(x2, y2), colorFromBgr(bgrColor));
}

// With nothing drawn the surface returns at once, without a repaint or its cleared() signal.
void Canvas::Cls() { surface().cls(); }
