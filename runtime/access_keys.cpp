// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/access_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QProxyStyle>

#include "runtime/clickable_label.h"

namespace {

// The application's style, with the underlines of access keys following the Alt key.
class AccessKeyStyle : public QProxyStyle {
public:
    // Answers the underline hint from altHeld_, also when no widget is given, since the cast of a
    // null pointer is null. Menus and all other hints go to the base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_UnderlineShortcut && !qobject_cast<const QMenu*>(widget))
            return altHeld_;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void setAltHeld(bool held)
    {
        // A held key repeats its press events; only a real change is worth a repaint.
        if (held == altHeld_)
            return;
        altHeld_ = held;
        // A changed hint repaints nothing by itself, so the widgets inside visible windows are
        // told to update.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                for (QWidget* widget : window->findChildren<QWidget*>())
                    widget->update();
    }

private:
    bool altHeld_ = false;
};

// Watches the Alt key in every window of the program; leaving the program lets it go, as
// its release then comes to another program.
class AltWatcher : public QObject {
public:
    explicit AltWatcher(AccessKeyStyle& style, QObject* parent) : QObject(parent), style_(style) {}

protected:
    // Installed on the application, it sees the events of its other objects too. It only watches:
    // the base class returns false, so each event still reaches its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt)
                style_.setAltHeld(event->type() == QEvent::KeyPress);
            break;
        }
        case QEvent::ApplicationDeactivate: style_.setAltHeld(false); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    AccessKeyStyle& style_;
};

}  // namespace

void underlineAccessKeysWhileAltIsHeld(QApplication& app)
{
    // The application takes ownership of the style. The watcher keeps a reference to it, so no
    // other style may be set while the watcher lives.
    auto* style = new AccessKeyStyle;
    QApplication::setStyle(style);
    app.installEventFilter(new AltWatcher(*style, &app));
}

// A control that is neither a button nor a ClickableLabel is left without a key, silently.
void setAccessKey(QWidget& control, const QKeySequence& key)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setShortcut(key);
    else if (auto* label = qobject_cast<ClickableLabel*>(&control))
        label->setAccessKey(key);
}
