// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The record of the files that saves write aside, kept in the user's state folder: a save
// enters its file before it makes it and takes it out when the save has ended, so that what
// a save killed half way leaves can be told from the user's own files by name as well.
// Programs running at the same time share the record; each change is made under a lock.
namespace save_record {

// The record's file: "saves-in-progress" in the user's state folder.
QString recordPath();
// Enters path; false when the record could not be written.
bool enter(const QString& path);
// Takes path out of the record, if it is there.
void remove(const QString& path);
// The paths entered and not taken out.
QStringList entries();

}  // namespace save_record
