// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label or picture that reports left clicks.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
