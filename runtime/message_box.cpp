// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/message_box.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                       bool answerRequired, QWidget* parent)
    : QMessageBox(icon, title, text, buttons, parent), answerRequired_(answerRequired)
{
    // CustomizeWindowHint turns off the default title bar buttons, leaving only the hints listed
    // here.
    if (answerRequired_)
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    if (buttons.testFlag(Yes))
        setDefaultButton(Yes);
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    // Passed on, Escape would press the box's escape button, which between Yes and No is No.
    if (answerRequired_ && event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void MessageBox::closeEvent(QCloseEvent* event)
{
    if (answerRequired_) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}

// Qt sizes the box as it shows; the size is set again after that, and the box placed anew
// over its parent in that size.
void MessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    // A spontaneous show comes from the window system, as when the box is restored, and keeps its
    // size and place.
    if (event->spontaneous())
        return;
    keepLinesWhole();
    // A box moved explicitly stays put. Placing it sets WA_Moved, which is cleared so that the
    // next show centres it again.
    if (!testAttribute(Qt::WA_Moved)) {
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false);
    }
}

QLabel* MessageBox::textLabel() const
{
    if (text().isEmpty())
        return nullptr;
    // The box may hold other labels, such as its icon's, so the text tells them apart.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->text() == text())
            return label;
    }
    return nullptr;
}

void MessageBox::keepLinesWhole()
{
    QLabel* label = textLabel();
    const QScreen* shownOn = screen();
    if (!label || !shownOn || !layout())
        return;
    int widest = 0;
    for (const QString& line : text().split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    // Room for the window manager's frame beside the box.
    const int room = shownOn->availableGeometry().width() * 9 / 10;
    label->setWordWrap(true);
    label->setMinimumWidth(widest + 2);
    // Takes the label's new minimum into the layout's total before that is read.
    layout()->activate();
    int width = std::max(this->width(), layout()->totalMinimumSize().width());
    // The label gives up just the excess: on a 1920 wide screen room is 1728, so a width of 2000
    // takes 272 off the label's minimum.
    if (width > room) {
        label->setMinimumWidth(std::max(0, label->minimumWidth() - (width - room)));
        width = room;
    }
    // The height comes last, since a narrowed label wraps into more rows.
    layout()->activate();
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalMinimumSize().height();
    setFixedSize(width, height);
}
