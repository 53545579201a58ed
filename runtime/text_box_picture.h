// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QFont>
#include <QMargins>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLineEdit;

// How a one-line text box looks now (its size, font, colours, alignment), for pictures of
// it showing a text, unfocused, as the box would paint it: painted by a text box of that
// look, and kept in Qt's picture cache, as a draw shows the same few numbers again and
// again. A look stays right until the box's size, font, colours, window activation or
// screen changes.
class TextBoxLook {
public:
    // None where the box cannot be shown by pictures: a box that does not paint all of
    // itself, or a screen whose scale is not a whole number, where a picture would be
    // resampled.
    static std::optional<TextBoxLook> of(const QLineEdit& box);

    QPixmap picture(const QString& text) const;

private:
    TextBoxLook() = default;

    QString key_;  // what decides the picture, but the text
    QSize size_;
    qreal scale_ = 1;
    QFont font_;
    QPalette colours_;
    Qt::Alignment alignment_;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    QMargins margins_;
};
