// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/file_stamp.h"

#include <QFileInfo>

// Takes a file's stamp from the disk; stamps of two missing files compare equal.
FileStamp stampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified()};
}
