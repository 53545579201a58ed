// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/recovery_keeper.h"

#include "recovery/recovery_folder.h"
#include "recovery/window_copy.h"

// A change starts a single-shot timer; when it runs out, takeCopy compares a new copy with the
// last one and passes it, if different, to a one-thread pool, where store writes or removes the
// file. writeNow and discard stop the timer and wait for the pool first, so that no older copy
// lands after their own work.
RecoveryKeeper::RecoveryKeeper(RecoveryFolder& folder, CopyOf copyOf, QObject* parent)
    : QObject(parent), folder_(folder), copyOf_(std::move(copyOf))
{
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::takeCopy);
    writer_.setMaxThreadCount(1);
}

// Queued jobs use this object and its folder, so they must end before the members go.
RecoveryKeeper::~RecoveryKeeper() { writer_.waitForDone(); }

// A timer already running is left to run out: a stream of changes is copied at least once
// every kDelayMs, however fast it comes.
void RecoveryKeeper::windowChanged()
{
    if (!discarded_ && !timer_.isActive())
        timer_.start();
}

void RecoveryKeeper::notepadChanged()
{
    notepadTextChanged_ = true;
    windowChanged();
}

void RecoveryKeeper::takeCopy()
{
    RecoveryCopy copy = copyOf_(notepadTextChanged_, last_);
    notepadTextChanged_ = false;
    if (copy == last_)
        return;
    last_ = copy;
    writer_.start([this, copy = std::move(copy)] { store(copy); });
}

void RecoveryKeeper::store(const RecoveryCopy& copy) const
{
    if (worthKeeping(copy))
        folder_.write(recoveryCopyBytes(copy));
    else
        folder_.removeCopy();
}

void RecoveryKeeper::writeNow()
{
    timer_.stop();
    writer_.waitForDone();
    last_ = copyOf_(true, last_);
    notepadTextChanged_ = false;
    store(last_);
}

void RecoveryKeeper::adopt(const RecoveryCopy& copy) { last_ = copy; }

void RecoveryKeeper::discard()
{
    // Set first, so that later changes cannot start the timer again.
    discarded_ = true;
    timer_.stop();
    writer_.waitForDone();
    folder_.removeCopy();
    folder_.release();
}
