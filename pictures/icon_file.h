// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon as a Windows icon file, for the executable's resources.
#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace pictures {

// An .ico file holding the images (each at most 256 pixels square), each stored as PNG.
QByteArray iconFile(const std::vector<QImage>& images);

}  // namespace pictures
