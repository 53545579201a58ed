// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// The text of bytes in Windows-1251, the Cyrillic code page of Windows, from a table of its
// own: Qt decodes it only where it is built with ICU, which its Windows build is not. The
// one byte the code page leaves unassigned, 0x98, stands for U+0098 as on Windows.
QString fromWindows1251(QByteArrayView bytes);
