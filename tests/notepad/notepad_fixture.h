// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "notepad/notepad.h"
#include "support/scripted_runtime.h"

// A shown notepad on the scripted runtime, with a fresh folder for its files.
struct NotepadFixture {
    NotepadFixture();

    frmMEdit& w() const { return *notepad.window(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Sets the text and saves it under name through Save As, so that the document is titled
    // and unchanged; the dialogs and notices of that save are forgotten.
    void saveAs(const QString& text, const QString& name);

    ScriptedRuntime rt;
    Notepad notepad{rt};
    QTemporaryDir dir;
};

QByteArray fileBytes(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
