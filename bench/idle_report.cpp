// Linked into a start-up probe: once the program has run its own main up to the event
// loop and that loop has handled what showing the window queued, prints the steady-clock
// time (ns) and the peak resident memory so far (kB, VmHWM) on one line, and quits.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QTimer>

namespace {

long peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

void report()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld %ld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()), peakResidentKb());
    std::fflush(stdout);
    QCoreApplication::quit();
}

// Runs as the application object is made. The first zero-time timer fires when main has
// entered the event loop, so after show; the second one waits for the events that show
// queued, as a zero-time single-shot timer started right after show would.
void reportWhenIdle()
{
    QTimer::singleShot(0, qApp, [] { QTimer::singleShot(0, qApp, report); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(reportWhenIdle)
