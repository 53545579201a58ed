// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include "recovery/recovery_copy.h"

class RecoveryFolder;

// Keeps the recovery copy of the running program up to date: a change starts a short
// timer, and when it runs out the windows are copied (on the UI thread, which only takes
// their texts) and the copy is encoded and written on a thread of its own, so that typing
// never waits for the disk. The changes that come in the meantime go into the next copy.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // How long after a change the copy is taken.
    static constexpr int kDelayMs = 1000;

    // copyOf takes the windows' copy; it reads the notepad's text when told to, and is
    // given the copy taken last.
    using CopyOf = std::function<RecoveryCopy(bool notepadText, const RecoveryCopy& previous)>;
    RecoveryKeeper(RecoveryFolder& folder, CopyOf copyOf, QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // Something of the main window changed, or of the notepad (which has its text copied again).
    void windowChanged();
    void notepadChanged();

    // Writes the copy of the windows as they are now, waiting for it: the program is about
    // to end without its questions.
    void writeNow();
    // The copy was written elsewhere; it is the one to compare with.
    void adopt(const RecoveryCopy& copy);
    // The program ends normally: no copy is kept any more.
    void discard();

private:
    void takeCopy();
    // The copy's bytes written, or the file removed when there is nothing to keep.
    void store(const RecoveryCopy& copy) const;

    RecoveryFolder& folder_;
    CopyOf copyOf_;
    QTimer timer_;
    QThreadPool writer_;  // one thread: the copies reach the disk in the order taken
    RecoveryCopy last_;
    bool notepadTextChanged_ = false;
    bool discarded_ = false;
};
