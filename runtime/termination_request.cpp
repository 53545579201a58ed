// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/termination_request.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>

#include <QFile>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

std::function<void()>& lastWordsHandler()
{
    static std::function<void()> handler;
    return handler;
}

}  // namespace

#ifdef Q_OS_WIN

namespace {

// Runs on a thread of the system's: the UI thread says the last words while this waits, and
// the default handler then ends the process.
BOOL WINAPI consoleControl(DWORD)
{
    QMetaObject::invokeMethod(
        qApp, [] { lastWordsHandler()(); }, Qt::BlockingQueuedConnection);
    return FALSE;
}

}  // namespace

void onTerminationRequest(std::function<void()> lastWords)
{
    lastWordsHandler() = std::move(lastWords);
    SetConsoleCtrlHandler(consoleControl, TRUE);
}

#else

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int signalPipe[2] = {-1, -1};  // the handler writes the signal's number into [0]; the UI thread reads [1]

// All a signal handler may safely do: hand the signal's number on.
void passOn(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &number, 1);
}

}  // namespace

void onTerminationRequest(std::function<void()> lastWords)
{
    lastWordsHandler() = std::move(lastWords);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, qApp);
    // Read through Qt, whose read of a descriptor is its own: the program calls no unchecked read.
    auto* reader = new QFile(qApp);
    reader->open(signalPipe[1], QIODevice::ReadOnly | QIODevice::Unbuffered);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [reader] {
        char number = 0;
        if (reader->read(&number, 1) != 1)
            return;
        lastWordsHandler()();
        // Ends with the status the signal gives, as without the handler.
        std::signal(int(number), SIG_DFL);
        std::raise(int(number));
    });
    struct sigaction action = {};
    action.sa_handler = passOn;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

#endif
