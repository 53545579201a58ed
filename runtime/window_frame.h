// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QMargins>

class QWidget;

// The window manager's frame around a top-level window as it is now. On X11 it is read from
// the window's _NET_FRAME_EXTENTS, as the window manager may set that after it has last
// moved or sized the window, and Qt reads it again only when the window is next configured;
// elsewhere it is the frame Qt knows. None before the window is shown.
QMargins currentFrame(const QWidget& window);

// Calls `changed` whenever the frame around a top-level window has another size than when
// last seen: once the window is first framed, and as it is maximised or given back its
// size. An X window manager tells a frame by a property of the window, which comes with no
// event of the window's own.
void onFrameChange(QWidget& window, std::function<void()> changed);
