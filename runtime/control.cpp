/*
 * Lets a window's procedures read and change widgets and menu entries through small handles, which
 * hold only a pointer, so that each value is read afresh from Qt. Places come from
 * twips::geometry, have one side changed by reshape and go back through twips::place. A handle
 * must be given its widget or action before its properties are used.
 */
#include "runtime/control.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "runtime/twips.h"

bool Control::visible() const { return !w_->isHidden(); }
void Control::setVisible(bool on) { w_->setVisible(on); }
bool Control::enabled() const { return !w_->testAttribute(Qt::WA_Disabled); }
void Control::setEnabled(bool on) { w_->setEnabled(on); }

int Control::left() const { return twips::geometry(w_).x(); }
int Control::top() const { return twips::geometry(w_).y(); }
int Control::width() const { return twips::geometry(w_).width(); }
int Control::height() const { return twips::geometry(w_).height(); }

namespace {

// Changes one side of a control's place, keeping the others.
template <typename Change>
void reshape(QWidget* w, Change change)
{
    // moveLeft and moveTop keep the size, while setWidth and setHeight keep the top-left corner:
    // left 100, width 300 moved to 250 is still 300 wide.
    QRect r = twips::geometry(w);
    change(r);
    twips::place(w, r);
}

}  // namespace

void Control::setLeft(int t) { reshape(w_, [t](QRect& r) { r.moveLeft(t); }); }
void Control::setTop(int t) { reshape(w_, [t](QRect& r) { r.moveTop(t); }); }
void Control::setWidth(int t) { reshape(w_, [t](QRect& r) { r.setWidth(t); }); }
void Control::setHeight(int t) { reshape(w_, [t](QRect& r) { r.setHeight(t); }); }

QString Control::text() const { return static_cast<QLineEdit*>(w_)->text(); }
void Control::setText(const QString& text) { static_cast<QLineEdit*>(w_)->setText(text); }

QString Control::caption() const
{
    // Labels and buttons share no caption method in Qt; whatever is not a label must be a button,
    // as the second cast is unchecked.
    if (auto* label = qobject_cast<QLabel*>(w_))
        return label->text();
    return static_cast<QAbstractButton*>(w_)->text();
}
void Control::setCaption(const QString& caption)
{
    if (auto* label = qobject_cast<QLabel*>(w_))
        label->setText(caption);
    else
        static_cast<QAbstractButton*>(w_)->setText(caption);
}

QPixmap Control::picture() const { return static_cast<QLabel*>(w_)->pixmap(); }
void Control::setPicture(const QPixmap& picture)
{
    static_cast<QLabel*>(w_)->setPixmap(picture);
    // Logical pixels: an image 200 pixels wide with a device pixel ratio of 2 counts as 100.
    const QSize size = picture.deviceIndependentSize().toSize();
    reshape(w_, [size](QRect& r) {
        r.setSize(QSize(twips::fromPixels(size.width()), twips::fromPixels(size.height())));
    });
}

void Control::setFocus()
{
    // Qt remembers a focus request made on a hidden widget and honours it when the widget is
    // shown, so the request is dropped here.
    if (w_->isHidden() || !w_->isEnabled())
        return;
    w_->setFocus(Qt::OtherFocusReason);
}
bool Control::hasFocus() const { return w_->window()->focusWidget() == w_; }

bool MenuItem::checked() const { return a_->isChecked(); }
void MenuItem::setChecked(bool on) { a_->setChecked(on); }
bool MenuItem::enabled() const { return a_->isEnabled(); }
void MenuItem::setEnabled(bool on) { a_->setEnabled(on); }
QString MenuItem::caption() const { return a_->text(); }
