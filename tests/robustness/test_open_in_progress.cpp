// SPDX-License-Identifier: GPL-3.0-or-later
// While the notepad reads a long file, its progress dialog lets the draw's ticks and
// questions run: what the main window would put into the notepad meanwhile waits until the
// open has ended, so that the file's text and the export are never mixed.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "export/export_text.h"
#include "support/form_fixture.h"

namespace {

enum class Meanwhile { DrawExport, OpenNotepad, CloseNotepad };

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

Q_DECLARE_METATYPE(Meanwhile)

class OpenInProgressTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowWaitsForTheOpen_data();
    void mainWindowWaitsForTheOpen();
};

void OpenInProgressTest::mainWindowWaitsForTheOpen_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("the eighteenth draw's export, the open let run") << Meanwhile::DrawExport << false;
    QTest::newRow("the eighteenth draw's export, the open cancelled") << Meanwhile::DrawExport << true;
    QTest::newRow("«Открыть Блокнот», the open let run") << Meanwhile::OpenNotepad << false;
    // As the main window's «Выход» does when the desktop session ends.
    QTest::newRow("the notepad asked to close") << Meanwhile::CloseNotepad << false;
}

void OpenInProgressTest::mainWindowWaitsForTheOpen()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(bool, cancelled);
    FormFixture f;
    for (int k = 0; k < 17; ++k)
        f.runDraw();
    QTemporaryDir dir;
    // Three pieces of the open's reading, so that the file goes on coming in after the first.
    const QString path = dir.filePath(QStringLiteral("большой.txt"));
    const QByteArray bytes = QByteArrayLiteral("1, 2, 3, 4, 5, 6\r\n").repeated(150'000);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    f.notepad.Show();
    f.rt.fileAnswers = {path};
    f.rt.answers = {msg::Yes};  // "Сохранить варианты?"
    if (cancelled)
        f.rt.cancelProgressAt = 0;
    bool ranInside = false;
    f.rt.onProgressStep = [&](qint64) {
        if (ranInside)
            return;
        ranInside = true;
        switch (meanwhile) {
        case Meanwhile::DrawExport: f.runDraw(); break;
        case Meanwhile::OpenNotepad: f.window.fileMenu().Open_Click(); break;
        case Meanwhile::CloseNotepad: QVERIFY(!f.notepad.Unload()); break;
        }
        QVERIFY(!f.notepad.text().contains(QStringLiteral("Data")));
    };
    f.notepad.window()->Open.action()->trigger();

    QVERIFY(ranInside);
    QCOMPARE(f.rt.progresses.size(), 1);
    QVERIFY(f.rt.progresses[0].steps.size() >= (cancelled ? 1 : 2));
    QCOMPARE(f.rt.progresses[0].cancelled, cancelled);
    if (meanwhile == Meanwhile::DrawExport) {
        // The draw went on to its end: eighteen variants, the question asked and answered.
        QVERIFY(!f.m.Text(17).text().isEmpty());
        QCOMPARE(f.rt.shown.size(), 1);
        QCOMPARE(f.notepad.text(), exportText(f.m.state.LotteryTitle, f.m.state.VariantLines, f.rt.date, f.rt.time));
    } else if (meanwhile == Meanwhile::OpenNotepad) {
        QVERIFY(f.notepad.text().isEmpty());
    } else {
        QVERIFY(f.notepad.isOpen());
        QCOMPARE(f.notepad.text(), QString::fromLatin1(bytes));
        QVERIFY(!f.notepad.document().Changed);
        return;
    }
    // What the main window put there is a change to save; the file is as it was.
    QVERIFY(f.notepad.document().Changed);
    QCOMPARE(f.notepad.document().FileName, cancelled ? QString() : path);
    QCOMPARE(fileBytes(path), bytes);
}

QTEST_MAIN(OpenInProgressTest)
#include "test_open_in_progress.moc"
