// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/window_frame.h"

#include <optional>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef LOTTERY_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

// Zero margins while the widget has no native window yet.
QMargins frameQtKnows(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

#ifdef LOTTERY_HAVE_XCB

// Null when Qt runs on another platform than X11, which sends the callers to Qt's own margins.
xcb_connection_t* xConnection()
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t* connection)
{
    // Asked of the X server once, as the reply is a round trip and this is needed at every
    // property notice.
    static const xcb_atom_t atom = [connection] {
        static constexpr char kName[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        // xcb hands its replies over to the caller to free; a null one is harmless here.
        free(reply);
        return value;
    }();
    return atom;
}

// Left, right, top and bottom in the screen's pixels, as the window manager set them.
std::optional<QMargins> frameExtents(const QWidget& window)
{
    xcb_connection_t* connection = xConnection();
    // The handle is tested before winId() is called, since winId() would create a native window
    // for a widget without one.
    if (!connection || !window.windowHandle())
        return std::nullopt;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, xcb_window_t(window.winId()),
                                                              frameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<QMargins> extents;
    // A property that is not set comes back with format 0, and so gives no extents. Four 32-bit
    // values make the 16 bytes.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* v = static_cast<const quint32*>(xcb_get_property_value(reply));
        const qreal ratio = window.devicePixelRatioF();
        // QMargins takes left, top, right, bottom, so the second and third values change places.
        // At a ratio of 2, a top of 60 screen pixels becomes 30.
        extents = QMargins(qRound(v[0] / ratio), qRound(v[2] / ratio), qRound(v[1] / ratio), qRound(v[3] / ratio));
    }
    free(reply);
    return extents;
}

bool isFrameNotice(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit only marks an event sent by another client, so it is masked off.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return false;
    xcb_connection_t* connection = xConnection();
    return connection && static_cast<const xcb_property_notify_event_t*>(message)->atom == frameExtentsAtom(connection);
}

#else

std::optional<QMargins> frameExtents(const QWidget&) { return std::nullopt; }
bool isFrameNotice(const QByteArray&, const void*) { return false; }

#endif

// Looks at the frame as the window is shown, moved, resized or changes its state, and
// after the window manager's notice of a frame, once Qt has handled it.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    // The window is the parent, so the watch is deleted with it and needs no other owner.
    FrameWatch(QWidget& window, std::function<void()> changed)
        : QObject(&window), window_(window), changed_(std::move(changed))
    {
        window.installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange: lookAtFrame(); break;
        default: break;
        }
        // False lets the window handle the event as usual.
        return false;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        // This filter runs before Qt handles the event, so the look is queued until afterwards. It
        // may be a notice for another window of the program; lookAtFrame() then finds nothing
        // changed.
        if (isFrameNotice(eventType, message))
            QMetaObject::invokeMethod(this, &FrameWatch::lookAtFrame, Qt::QueuedConnection);
        return false;
    }

private:
    void lookAtFrame()
    {
        const QMargins frame = currentFrame(window_);
        if (frame != seen_) {
            // Remembered before the call: if the callback resizes the window, the look comes back
            // in here and must not report the same frame twice.
            seen_ = frame;
            changed_();
        }
    }

    QWidget& window_;
    std::function<void()> changed_;
    // Starts at zero, so a window shown without a frame causes no call.
    QMargins seen_;
};

}  // namespace

QMargins currentFrame(const QWidget& window)
{
    if (!window.isVisible())
        return {};
    return frameExtents(window).value_or(frameQtKnows(window));
}

void onFrameChange(QWidget& window, std::function<void()> changed) { new FrameWatch(window, std::move(changed)); }
