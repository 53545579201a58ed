#pragma once

#include <QFileDevice>
#include <QString>

#include "notepad/file_reading.h"

// What the notepad tells the user when a file could not be written or read: the file's
// path and the reason in Russian, told from the kind of failure and from what stands at
// the file's place on the disk.
QString saveFailureText(const QString& path, QFileDevice::FileError error);
QString openFailureText(const QString& path, OpenFailure failure);
