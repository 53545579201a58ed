// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad_fixture.h"

#include <QFile>
#include <QTest>

// Shows the notepad on construction, saves text through the real Save As action with a scripted
// file answer, and moves whole files to and from disk as raw bytes.
NotepadFixture::NotepadFixture() { notepad.Show(); }

void NotepadFixture::saveAs(const QString& text, const QString& name)
{
    notepad.setText(text);
    rt.fileAnswers = {path(name)};
    w().mnuFSaveAs.action()->trigger();
    QVERIFY(!notepad.document().Changed);
    rt.shown.clear();
    rt.saveDialogs.clear();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads like an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
