// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/outcalls.h"

struct Form1Module;
class Announcement;
class Marks;
class QWidget;

// The end of a draw for the draw's last call: the focus back on the start button, as
// always, and then a screen reader told in one sentence what a sighted user sees at that
// moment: the combination on the balls and the numbers crossed on the ticket.
class DrawAnnouncement final : public FocusReturn {
public:
    DrawAnnouncement(Form1Module& m, const Marks& marks, FocusReturn& focus, QWidget& window);

    void Fokus() override;

    // «Выпали: 14, 6, 4, 11, 21, 8; зачёркнуты на билете: 4, 6, 8, 11, 14, 21».
    QString sentence() const;

private:
    Form1Module& m_;
    const Marks& marks_;
    FocusReturn& focus_;
    Announcement* announcement_;
};
