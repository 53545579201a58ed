// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

class QObject;
class QTimer;

// A window timer: while enabled it ticks about every interval, on the UI thread. Two ticks
// never overlap: Qt does not deliver a timer's timeout again while its handler still runs,
// even when the handler opens a modal box with an event loop of its own.
class Timer {
public:
    Timer() = default;
    explicit Timer(QTimer* timer) : timer_(timer) {}

    static QTimer* create(QObject* parent, const QString& name, int intervalMs, std::function<void()> onTick);

    bool enabled() const;
    void setEnabled(bool on);
    int interval() const;
    QTimer* timer() const;

private:
    QTimer* timer_ = nullptr;
};
