// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QPixmap>

// A picture decoded from its source the first time it is asked for, so that one never
// shown is never decoded.
class LazyPixmap {
public:
    using Source = std::function<QPixmap()>;

    LazyPixmap() = default;
    explicit LazyPixmap(Source source) : source_(std::move(source)) {}

    bool isEmpty() const { return !source_ && picture_.isNull(); }
    bool pending() const { return bool(source_); }
    const QPixmap& get();

private:
    Source source_;  // until first asked for
    QPixmap picture_;
};
