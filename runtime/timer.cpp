#include "runtime/timer.h"

#include <QTimer>

QTimer* Timer::create(QObject* parent, const QString& name, int intervalMs, std::function<void()> onTick)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, std::move(onTick));
    return timer;
}

bool Timer::enabled() const { return timer_->isActive(); }

void Timer::setEnabled(bool on)
{
    if (on == timer_->isActive())
        return;
    if (on)
        timer_->start();
    else
        timer_->stop();
}

int Timer::interval() const { return timer_->interval(); }
