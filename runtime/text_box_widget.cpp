// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/text_box_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "runtime/accessible_interfaces.h"

TextBoxWidget::TextBoxWidget(QWidget* parent) : QLineEdit(parent)
{
    installAccessibleInterfaces();
    setFrame(false);
}

void TextBoxWidget::showPassingText(const QString& text)
{
    if (shownText() == text)
        return;
    // The picture is painted here and not in a paint event: a box painted while the window
    // paints would hold back the window's later boxes to its next paint.
    if (!look_ && !hasFocus() && isVisible())
        look_ = TextBoxLook::of(*this);
    if (!look_ || hasFocus()) {
        setOwnText(text);
        return;
    }
    passing_ = text;
    passingPicture_ = look_->picture(text);
    update();
}

void TextBoxWidget::settlePassingText()
{
    if (passing_)
        setOwnText(QString(*passing_));  // a copy: setOwnText lets the passing text go
}

void TextBoxWidget::setOwnText(const QString& text)
{
    if (passing_) {
        passing_.reset();
        passingPicture_ = {};
        update();
    }
    setText(text);
}

bool TextBoxWidget::event(QEvent* event)
{
    switch (event->type()) {
    // The user comes to the box.
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter: settlePassingText(); break;
    // The box no longer looks as its pictures show it.
    case QEvent::Hide:
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ScreenChangeInternal:
        look_.reset();
        settlePassingText();
        break;
    default: break;
    }
    return QLineEdit::event(event);
}

void TextBoxWidget::paintEvent(QPaintEvent* event)
{
    if (passing_) {
        QPainter(this).drawPixmap(0, 0, passingPicture_);
        return;
    }
    QLineEdit::paintEvent(event);
}

void TextBoxWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && isHidden()) {
        fontChangePending_ = true;
        return;
    }
    QLineEdit::changeEvent(event);
}

void TextBoxWidget::showEvent(QShowEvent* event)
{
    if (fontChangePending_) {
        fontChangePending_ = false;
        QEvent fontChange(QEvent::FontChange);
        QLineEdit::changeEvent(&fontChange);
    }
    QLineEdit::showEvent(event);
}

void TextBoxWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit gotFocus();
    // Qt tells accessibility tools of a focus once the box has had it, after this event, so
    // the tools would take the box for the focused control; for as long as that telling
    // lasts the box is not there for them.
    if (!hasFocus()) {
        handsFocusOn_ = true;
        QTimer::singleShot(0, this, [this] { handsFocusOn_ = false; });
    }
}

void TextBoxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
