// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// What the notepad knows of a file from when it last read or wrote it: whether it was
// there, its size and the time of its last change. A file that another program changed or
// removed since then has another stamp.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;

    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path);
