// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/timer.h"

#include <QTimer>

#include "runtime/handle_binding.h"

// Builds a stopped timer that belongs to its parent, and switches it through a handle. The handler
// is tied to the timer and goes with it; no tick comes before setEnabled(true).
QTimer* Timer::create(QObject* parent, const QString& name, int intervalMs, std::function<void()> onTick)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, std::move(onTick));
    return timer;
}

QTimer* Timer::timer() const { return &boundObject(timer_, "Timer"); }

bool Timer::enabled() const { return timer()->isActive(); }

void Timer::setEnabled(bool on)
{
    // Starting a running QTimer begins its interval afresh, which would put off the next tick.
    if (on == timer()->isActive())
        return;
    if (on)
        timer()->start();
    else
        timer()->stop();
}

int Timer::interval() const { return timer()->interval(); }
