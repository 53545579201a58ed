// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

class QLineEdit;

// The picture of a one-line text box showing a text, unfocused, as the box would paint
// it: painted by a text box of the same size, font, colours and alignment, and kept in
// Qt's picture cache, as a draw shows the same few numbers again and again. Null where
// the box cannot be shown so: a box that does not paint all of itself, or a screen
// whose scale is not a whole number, where the picture would be resampled.
QPixmap textBoxPicture(const QLineEdit& box, const QString& text);
