// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Tells a screen reader a sentence at once, wherever the focus is: an accessible
// notification, which shows (to accessibility tools only; it has no size and draws nothing)
// with the sentence as its name. It is hidden until its first sentence.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* parent);

    void announce(const QString& sentence);
};
