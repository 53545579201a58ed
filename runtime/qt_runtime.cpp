// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/qt_runtime.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

#include "runtime/clock_text.h"
#include "runtime/message_box.h"

namespace {

// Qt wraps a message wider than about half the screen. The program's prompts are a few
// short lines, each meant to be read whole, so the text gets the width of its longest line
// (within the screen).
void keepLinesWhole(QMessageBox& box, const QString& prompt)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    int widest = 0;
    for (const QString& line : prompt.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    const QScreen* screen = box.screen();
    const int room = screen ? screen->availableGeometry().width() * 9 / 10 : widest;
    label->setMinimumWidth(std::min(widest + 2, room));
}

}  // namespace

QtRuntime::QtRuntime() = default;
QtRuntime::~QtRuntime() = default;

msg::Answer QtRuntime::MsgBox(const QString& prompt, msg::Style style, const QString& title)
{
    const bool yesNo = style == msg::YesNoQuestion || style == msg::YesNoWarning;
    const QMessageBox::Icon icon = style == msg::YesNoQuestion  ? QMessageBox::Question
                                   : style == msg::YesNoWarning ? QMessageBox::Warning
                                                                : QMessageBox::NoIcon;
    const QPointer<QWidget> owner = dialogParent();
    MessageBox box(icon, title.isEmpty() ? applicationTitle() : title, prompt,
                   yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, yesNo, owner);
    keepLinesWhole(box, prompt);
    const int answer = box.exec();
    // The window the box was shown over takes the keyboard back, whichever window the
    // window manager (or, with none, nobody) would focus next.
    if (owner && owner->isVisible())
        owner->window()->activateWindow();
    if (!yesNo)
        return msg::Ok;
    return answer == QMessageBox::Yes ? msg::Yes : msg::No;
}

void QtRuntime::End() { QCoreApplication::exit(0); }

void QtRuntime::Randomize() { random_.reseedFromDevice(); }

float QtRuntime::uniform() { return random_.uniform(); }

QString QtRuntime::currentDateText() { return shortDateText(QDate::currentDate(), QLocale::system()); }

QString QtRuntime::currentTimeText() { return timeWithSecondsText(QTime::currentTime(), QLocale::system()); }

void QtRuntime::clipboardClear() { QGuiApplication::clipboard()->clear(); }

void QtRuntime::clipboardSetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString QtRuntime::clipboardText() { return QGuiApplication::clipboard()->text(); }
