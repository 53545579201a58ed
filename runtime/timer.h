#pragma once

#include <functional>

#include <QString>

class QObject;
class QTimer;

// A window timer: while enabled it ticks about every interval, on the UI thread. A tick
// that opens a modal box runs a nested event loop; the next tick waits until it returns,
// so two ticks never overlap.
class Timer {
public:
    Timer() = default;
    explicit Timer(QTimer* timer) : timer_(timer) {}

    static QTimer* create(QObject* parent, const QString& name, int intervalMs, std::function<void()> onTick);

    bool enabled() const;
    void setEnabled(bool on);
    int interval() const;
    QTimer* timer() const { return timer_; }

private:
    QTimer* timer_ = nullptr;
};
