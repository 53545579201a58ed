// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QLabel>

// A label or picture that reports left clicks, and a key that clicks it. Accessibility
// tools can press one that acts when clicked.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    void setAccessKey(const QKeySequence& key);
    QKeySequence accessKey() const { return accessKey_; }
    // Whether anything acts on its clicks.
    bool acts() const;
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QKeySequence accessKey_;
    int accessKeyId_ = 0;
};
