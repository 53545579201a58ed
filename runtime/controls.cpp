#include "runtime/controls.h"

#include <QAction>

#include "runtime/clickable_label.h"
#include "runtime/command_button.h"
#include "runtime/drawing_surface.h"
#include "runtime/picture_label.h"
#include "runtime/text_box_widget.h"
#include "runtime/twips.h"

bool ControlHandle::visible() const { return !w_->isHidden(); }
void ControlHandle::setVisible(bool on) { w_->setVisible(on); }

int ControlHandle::left() const { return twips::geometry(w_).x(); }
int ControlHandle::top() const { return twips::geometry(w_).y(); }
int ControlHandle::width() const { return twips::geometry(w_).width(); }
int ControlHandle::height() const { return twips::geometry(w_).height(); }

namespace {

// Changes one side of a control's place, keeping the others.
template <typename Change>
void reshape(QWidget* w, Change change)
{
    QRect r = twips::geometry(w);
    change(r);
    twips::place(w, r);
}

}  // namespace

void ControlHandle::setLeft(int t)
{
    reshape(w_, [t](QRect& r) { r.moveLeft(t); });
}
void ControlHandle::setTop(int t)
{
    reshape(w_, [t](QRect& r) { r.moveTop(t); });
}
void ControlHandle::setWidth(int t)
{
    reshape(w_, [t](QRect& r) { r.setWidth(t); });
}
void ControlHandle::setHeight(int t)
{
    reshape(w_, [t](QRect& r) { r.setHeight(t); });
}

bool ControlHandle::enabledFlag() const { return !w_->testAttribute(Qt::WA_Disabled); }

void ControlHandle::takeFocus()
{
    if (w_->isHidden() || !w_->isEnabled())
        return;
    w_->setFocus(Qt::OtherFocusReason);
}

bool ControlHandle::focused() const { return w_->window()->focusWidget() == w_; }

TextBox::TextBox(TextBoxWidget* widget) : ControlHandle(widget) {}
TextBoxWidget* TextBox::box() const { return static_cast<TextBoxWidget*>(w_); }
QString TextBox::text() const { return box()->text(); }
void TextBox::setText(const QString& text) { box()->setText(text); }

Label::Label(ClickableLabel* widget) : ControlHandle(widget) {}
ClickableLabel* Label::label() const { return static_cast<ClickableLabel*>(w_); }
QString Label::caption() const { return label()->text(); }
void Label::setCaption(const QString& caption) { label()->setText(caption); }
void Label::setEnabled(bool on) { w_->setEnabled(on); }

Button::Button(CommandButton* widget) : ControlHandle(widget) {}
CommandButton* Button::button() const { return static_cast<CommandButton*>(w_); }
void Button::setEnabled(bool on) { w_->setEnabled(on); }

Picture::Picture(PictureLabel* widget) : ControlHandle(widget) {}
PictureLabel* Picture::pictureLabel() const { return static_cast<PictureLabel*>(w_); }
void Picture::setDescription(const QString& description) { w_->setAccessibleDescription(description); }
QPixmap Picture::picture() const { return pictureLabel()->picture(); }
void Picture::setPicture(const QPixmap& picture)
{
    pictureLabel()->setPicture(picture);
    const QSize size = picture.deviceIndependentSize().toSize();
    reshape(w_,
            [size](QRect& r) { r.setSize(QSize(twips::fromPixels(size.width()), twips::fromPixels(size.height()))); });
}

bool MenuItem::checked() const { return a_->isChecked(); }
void MenuItem::setChecked(bool on)
{
    a_->setCheckable(on);
    a_->setChecked(on);
}
bool MenuItem::enabled() const { return a_->isEnabled(); }
void MenuItem::setEnabled(bool on) { a_->setEnabled(on); }
QString MenuItem::caption() const { return a_->text(); }

bool Window::visible() const { return !w_->isHidden(); }
void Window::hide() { w_->hide(); }

void Canvas::Line(float x1, float y1, float x2, float y2, quint32 bgrColor)
{
    s_->line(QPointF(x1, y1), QPointF(x2, y2), colorFromBgr(bgrColor));
}

void Canvas::Cls() { s_->cls(); }
