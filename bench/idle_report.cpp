// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a start-up probe: once the program's window has painted and the event loop
// has handled what that paint left queued, prints the steady-clock time (ns) of that moment
// and the peak resident memory (kB, VmHWM) on one line, and quits.
//
// Each paint starts the count again, and the report waits until no paint has come for a
// while, so that a second paint of start-up (the focus moving once the window is active,
// a late expose from the X server) is counted, and so is a first paint that comes after
// the event loop's first turns.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// How long no paint may come before start-up counts as over, and how long the probe waits
// for a first paint at all.
constexpr int kQuietMs = 150;
constexpr int kNoPaintMs = 10000;

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QObject* parent) : QObject(parent)
    {
        quiet_.setSingleShot(true);
        connect(&quiet_, &QTimer::timeout, this, &PaintWatch::report);
        QTimer::singleShot(kNoPaintMs, this, [this] {
            if (paints_ == 0) {
                std::fprintf(stderr, "no window painted within %d ms\n", kNoPaintMs);
                std::exit(1);
            }
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            afterPaint();
        return false;
    }

private:
    // The first zero-time timer runs once the paint has been flushed and the loop has come
    // round; the second once what was queued meanwhile has been handled.
    void afterPaint()
    {
        const int paint = ++paints_;
        idleNs_ = 0;
        QTimer::singleShot(0, this, [this, paint] {
            QTimer::singleShot(0, this, [this, paint] {
                if (paint == paints_)
                    idleNs_ = nowNs();
            });
        });
        quiet_.start(kQuietMs);
    }

    void report()
    {
        if (idleNs_ == 0) {  // the loop has not come round since the last paint
            quiet_.start(kQuietMs);
            return;
        }
        std::printf("%lld %ld\n", idleNs_, peakResidentKb());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QTimer quiet_;
    int paints_ = 0;
    long long idleNs_ = 0;
};

// Runs as the application object is made, before the program builds its window.
void watchPaints() { qApp->installEventFilter(new PaintWatch(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchPaints)
