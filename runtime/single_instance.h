// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QFileSystemWatcher>
#include <QLockFile>
#include <QString>

class QWidget;

// The one program a user runs on a desktop. A program started while another runs there asks
// the running one to come to the front and goes: a second program would lie on top of the
// first, with a variant list and a notepad of its own, and the user would see one window.
// The running program holds a lock file in the user's runtime folder, named after the
// desktop's display; a later start writes a line to the file beside it, which the running
// program watches. A lock left by a program that ended without removing it (a crash) is
// taken over.
class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Whether this is the one program on this desktop, which then holds the lock until it
    // ends; if not, the running one has been asked to come to the front. Always true on the
    // offscreen platform, whose windows no one sees.
    bool claim();

    // Runs `show` whenever a later start asks the running program to come to the front.
    void onLaterStart(std::function<void()> show);

private:
    void askRunningToShow();

    QString requestPath_;
    QLockFile lock_;
    QFileSystemWatcher watcher_;
};

// Brings a window to the front, shown and active, as a user's start of its program does.
void bringToFront(QWidget& window);
