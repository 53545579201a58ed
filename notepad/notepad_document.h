// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "notepad/file_stamp.h"

// The notepad's document. It lives as long as the program: closing the window loses the
// text, not the file name or the changed flag.
struct NotepadDocument {
    QString FileName;      // the full path of the document's file; empty while untitled
    bool Changed = false;  // the text changed since the last successful save or open
    FileStamp fileStamp;   // FileName's file as the notepad last read or wrote it
};
