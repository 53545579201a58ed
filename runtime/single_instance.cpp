// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/single_instance.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef LOTTERY_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

// The desktop the program shows on: the X display or the Wayland socket (another session of
// the same user is another desktop), the user's one session on Windows.
QString desktopName()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return qEnvironmentVariable("DISPLAY");
    if (platform == QLatin1String("wayland"))
        return qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    return QStringLiteral("session");
}

// The user's own folder for the files of running programs: the runtime folder (XDG_RUNTIME_DIR)
// where there is one, the user's temporary folder on Windows.
QString runningProgramsFolder()
{
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

QString runtimeFile(const QString& suffix)
{
    QString name = desktopName();
    for (QChar& c : name)
        if (!c.isLetterOrNumber())
            c = u'_';
    const QString folder = runningProgramsFolder();
    QDir().mkpath(folder);
    return folder + QStringLiteral("/lottery-generator-") + name + suffix;
}

// The running program may take the foreground from this one, which the user just started
// and which Windows therefore lets give the foreground away. Elsewhere there is no such rule.
void letRunningProgramComeForward()
{
#ifdef Q_OS_WIN
    AllowSetForegroundWindow(ASFW_ANY);
#endif
}

#ifdef LOTTERY_HAVE_XCB

bool windowManagerRuns(xcb_connection_t* connection, xcb_window_t root)
{
    static constexpr char kName[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr);
    if (!atom)
        return false;
    xcb_get_property_reply_t* check = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = check && xcb_get_property_value_length(check) == 4;
    free(check);
    free(atom);
    return runs;
}

// With no window manager on X11 the program gives its window the keyboard focus itself, as
// of now: Qt asks for it as of the last event the program had, which is older than the
// focus another window took since, and the X server refuses an older request.
void takeFocusWithoutWindowManager(const QWidget& window)
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.windowHandle())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (windowManagerRuns(connection, root))
        return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window.winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

#else

void takeFocusWithoutWindowManager(const QWidget&) {}

#endif

}  // namespace

SingleInstance::SingleInstance()
    : requestPath_(runtimeFile(QStringLiteral(".show"))), lock_(runtimeFile(QStringLiteral(".lock")))
{
    // Held for as long as the program runs: only a lock whose program has ended is stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (lock_.isLocked())
        QFile::remove(requestPath_);
}

bool SingleInstance::claim()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return true;
    if (lock_.tryLock()) {
        QFile request(requestPath_);
        if (request.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            request.close();
            watcher_.addPath(requestPath_);
        }
        return true;
    }
    // A lock this program cannot take for another reason (a folder it may not write) does not
    // keep it from starting.
    if (lock_.error() != QLockFile::LockFailedError)
        return true;
    askRunningToShow();
    return false;
}

void SingleInstance::askRunningToShow()
{
    letRunningProgramComeForward();
    QFile request(requestPath_);
    if (request.open(QIODevice::WriteOnly | QIODevice::Append))
        request.write("show\n");
}

void SingleInstance::onLaterStart(std::function<void()> show)
{
    QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, &watcher_,
                     [this, show = std::move(show)](const QString& path) {
                         // A file written anew may have to be watched again.
                         if (!watcher_.files().contains(path))
                             watcher_.addPath(path);
                         show();
                     });
}

void bringToFront(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    takeFocusWithoutWindowManager(window);
}
