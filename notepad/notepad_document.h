#pragma once

#include <QString>

// The notepad's document. It lives as long as the program: closing the window loses the
// text, not the file name or the changed flag.
struct NotepadDocument {
    QString FileName;      // the full path of the document's file; empty while untitled
    bool Changed = false;  // the text changed since the last successful save or open
};
