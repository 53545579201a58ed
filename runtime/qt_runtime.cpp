// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/qt_runtime.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QMessageBox>

#include "runtime/clock_text.h"
#include "runtime/message_box.h"

// Turns the program's requests for message boxes, random numbers, dates, times and clipboard text
// into calls on Qt, the system locale and the generator in random_. The generator is state kept
// between calls: Randomize() replaces it, and uniform() draws its next number.
QtRuntime::QtRuntime() = default;
QtRuntime::~QtRuntime() = default;

msg::Answer QtRuntime::MsgBox(const QString& prompt, msg::Style style, const QString& title)
{
    const bool yesNo = style == msg::YesNoQuestion || style == msg::YesNoWarning;
    const QMessageBox::Icon icon = style == msg::YesNoQuestion  ? QMessageBox::Question
                                   : style == msg::YesNoWarning ? QMessageBox::Warning
                                                                : QMessageBox::NoIcon;
    // A QPointer, since exec() runs an event loop in which the owner may be destroyed; it then
    // reads null and the activation below is skipped.
    const QPointer<QWidget> owner = dialogParent();
    MessageBox box(icon, title.isEmpty() ? applicationTitle() : title, prompt,
                   yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, yesNo, owner);
    const int answer = box.exec();
    // The window the box was shown over takes the keyboard back, whichever window the
    // window manager (or, with none, nobody) would focus next.
    if (owner && owner->isVisible())
        owner->window()->activateWindow();
    // With only an OK button, closing the box in another way counts as Ok too.
    if (!yesNo)
        return msg::Ok;
    // Whatever is not a click on Yes counts as No.
    return answer == QMessageBox::Yes ? msg::Yes : msg::No;
}

// Only tells the event loop to leave, so control returns to the caller and the statements after
// the call still run.
void QtRuntime::End() { QCoreApplication::exit(0); }

void QtRuntime::Randomize() { random_.reseedFromDevice(); }

float QtRuntime::uniform() { return random_.uniform(); }

QString QtRuntime::currentDateText() { return shortDateText(QDate::currentDate(), QLocale::system()); }

QString QtRuntime::currentTimeText() { return timeWithSecondsText(QTime::currentTime(), QLocale::system()); }

void QtRuntime::clipboardClear() { QGuiApplication::clipboard()->clear(); }

void QtRuntime::clipboardSetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString QtRuntime::clipboardText() { return QGuiApplication::clipboard()->text(); }
