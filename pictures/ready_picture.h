// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures stored ready to be copied to the screen: the width and the height, then the
// pixels row by row from the top, all as little-endian 32-bit numbers: 0xffRRGGBB (QImage's
// RGB32) in a file named *.rgb32, and for a picture with transparent parts, as the windows'
// icon, 0xAARRGGBB (ARGB32, not premultiplied: the form the desktop takes an icon in) in one
// named *.argb32. Showing one takes no decoding; the resource compiler compresses the files,
// whose large even areas make them small.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace pictures {

// The stored form of an image, and the ending of its file's name.
QByteArray readyBytes(const QImage& image);
QString readySuffix(const QImage& image);

// The picture stored in an embedded resource (such as ":/pictures/ball_rus.rgb32"), at the
// given device pixel ratio, in the form it is stored in; null when there is no such resource
// or it is not of this form.
QPixmap readyPixmap(const QString& resource, qreal devicePixelRatio);

}  // namespace pictures
