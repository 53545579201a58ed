// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pictures: each one is drawn from code at a given scale
// (1 for ordinary screens, 2 for HiDPI ones).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace pictures {

struct Picture {
    QString name;                           // file name without ".png"
    QSize size;                             // size at scale 1
    std::function<QImage(int scale)> draw;  // returns an image of size * scale
};

std::vector<Picture> tickets();
std::vector<Picture> balls();
std::vector<Picture> buttons();

// The program's icon, a 24-pixel design drawn at any size (the desktop's icon theme
// also wants it at 256 pixels).
QImage icon(int pixels);

}  // namespace pictures
