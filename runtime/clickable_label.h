// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QKeySequence;

// A label or picture that reports left clicks, and a key that clicks it.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setAccessKey(const QKeySequence& key);

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int accessKeyId_ = 0;
};
