// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QWidget>

// What is drawn on a window: straight lines in twips, painted by a transparent overlay that
// stands above the window's pictures and labels and below its text boxes and buttons. The
// lines are kept until erased, so every repaint draws them again.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    struct Segment {
        QLineF twips;
        QColor color;
    };

    explicit DrawingSurface(QWidget* parent);

    // The window's pen width, in pixels.
    static constexpr int drawWidth = 3;

    void line(QPointF from, QPointF to, QColor color);
    void cls();
    const QList<Segment>& segments() const { return segments_; }

signals:
    // Everything drawn has been erased.
    void cleared();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Segment> segments_;
};
