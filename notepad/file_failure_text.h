// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDevice>
#include <QString>

#include "notepad/file_reading.h"
#include "runtime/file_system.h"

// What a failed save did to the file it was to replace.
enum class OldFile {
    Kept,     // left as it was: the new one was written aside, or the write never began
    MayBeCut  // written in place and cut short
};

// What the notepad tells the user when a file could not be written or read: the file's
// path and the reason in Russian, told from the kind of failure and from what stands at
// the file's place on the disk.
QString saveFailureText(const QString& path, QFileDevice::FileError error, OldFile old);
// Why the notepad does not save onto what stands at path, which is not a regular file.
QString notRegularFileText(const QString& path, FileKind kind);
QString openFailureText(const QString& path, OpenFailure failure);
// Why a paste did not go in: the text would be beyond a limit of the open (TooLarge,
// TooManyLines or LineTooLong).
QString pasteRefusalText(OpenFailure beyond);
