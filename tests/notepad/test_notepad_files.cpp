// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad's documents and files: saving, opening, New, closing with its question, and
// what happens when a file cannot be written or read.
#include <csignal>

#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include "notepad_fixture.h"

namespace {

// The caption expected while the window names no file. The tests below meet it after cancelled
// dialogs, after a first save that failed, and after the window was closed and shown again, even
// when the document still remembers a file.
const QString kFirstCaption = QStringLiteral("Генератор лотерейных номеров - Блокнот");
// The caption writes the path as the system does: with backslashes on Windows.
QString fileCaption(const QString& path)
{
#ifdef Q_OS_WIN
    // replace() changes the string it is called on, so it works on a copy of the const argument:
    // C:/t/a.txt is shown as C:\t\a.txt.
    return QStringLiteral("Адрес Файла - ") + QString(path).replace(u'/', u'\\');
#else
    return QStringLiteral("Адрес Файла - ") + path;
#endif
}

#ifdef Q_OS_UNIX
// While it lives, no file of the process may grow beyond the given size: a write beyond
// fails as on a full disk, for root too. Windows has no such limit.
class FileSizeLimit {
public:
    // Lowers the process's file size limit to the given number of bytes and keeps the former limit
    // for the destructor. Everything the process writes meanwhile is under it, so the object
    // should live just as long as the save being tested.
    explicit FileSizeLimit(qint64 bytes)
    {
        // By default SIGXFSZ ends the process on the first write past the limit. Ignored, it lets
        // the write return an error instead, which is what the save has to handle. The destructor
        // leaves the signal ignored; it puts back the limit alone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        // Starts from the current limits so that rlim_max keeps its value. An unprivileged process
        // may raise its soft limit again up to the hard one, but could not raise a hard limit it
        // had lowered.
        rlimit limit = old_;
        limit.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    // Both limits as they were before the constructor changed them; the destructor hands them back
    // unaltered.
    rlimit old_{};
};
#endif

// The three ways to close the notepad: its menu command, the window's own close request, and a
// direct call from the program. They must all lead to the same question and the same outcome.
enum class Closing { ExitMenu, CloseBox, Unload };

// Closes the notepad in a case where closing is expected to succeed. Just the Unload branch checks
// that here; for the other two the caller has to look at the closed signal and isOpen(). A failed
// QVERIFY returns from this helper, not from the test that called it.
void close(NotepadFixture& f, Closing way)
{
    switch (way) {
    case Closing::ExitMenu: f.w().Exit.action()->trigger(); break;
    // Goes through the QWindow, as a click on the close box does, so the widget receives a real
    // close event. windowHandle() is null until the widget has a native window, so the notepad
    // must have been shown before.
    case Closing::CloseBox: f.w().windowHandle()->close(); break;
    case Closing::Unload: QVERIFY(f.notepad.Unload()); break;
    }
}

// What happened to a saved document before the export's text comes in.
enum class BeforeExport { Nothing, NewText };

// What another program did to the document's file after the notepad last read or wrote it.
enum class OtherProgram { Nothing, Rewrote, Touched, Removed };

// How the notepad came to hold unchanged text.
enum class UnchangedBy { Creation, Save, Open };

}  // namespace

// addColumn and QFETCH carry values through the meta type system, which these declarations open to
// the enums. The macro specialises a global template, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(BeforeExport)
Q_DECLARE_METATYPE(UnchangedBy)
Q_DECLARE_METATYPE(OtherProgram)

class NotepadFilesTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest finds the tests by their slot names. A slot called X_data fills the table for X, and
    // X then runs once for each row, so the two must be renamed together. Each run builds its own
    // NotepadFixture, so no row depends on what an earlier one left.
    void saveThenOpenInAFreshWindow();
    void savesTheBoxsLinesByteForByte_data();
    void savesTheBoxsLinesByteForByte();
    void namesAsUsersGiveThem_data();
    void namesAsUsersGiveThem();
    void cancelledDialogsChangeNothing();
    void titledDocumentSavesWithoutADialog_data();
    void titledDocumentSavesWithoutADialog();
    void reopenedWindowAsksWhereToSave_data();
    void reopenedWindowAsksWhereToSave();
    void failedSaveAsKeepsTheFileShown();
    void fileChangedByAnotherProgram_data();
    void fileChangedByAnotherProgram();
    void refusedOverwriteOnClosingKeepsTheWindow();
    void saveOnUnchangedTextDoesNothing_data();
    void saveOnUnchangedTextDoesNothing();
    void emptyText();
    void newAsks_data();
    void newAsks();
    void openAppends_data();
    void openAppends();
    void closingAsks_data();
    void closingAsks();
    void cancelledSaveKeepsTheWindow_data();
    void cancelledSaveKeepsTheWindow();
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
    void failedSaveOnClosingKeepsTheWindow();
    void unreadableOpenChangesNothing_data();
    void unreadableOpenChangesNothing();
};

// A round trip through one file: save, close without a question, show again, open. The message
// count is checked after each stage, so an unexpected question or notice shows up where it arises.
void NotepadFilesTest::saveThenOpenInAFreshWindow()
{
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("variants.txt"));
    f.notepad.setText(QStringLiteral("a\r\nb"));
    // Setting the text from the program counts as a change, just as typing does. Save relies on
    // this flag: on unchanged text it does nothing.
    QVERIFY(f.notepad.document().Changed);
    // The answer for the next file dialog has to be in place before the command is triggered,
    // since the dialog is answered while trigger() runs.
    f.rt.fileAnswers = {path};
    f.w().Save.action()->trigger();

    QCOMPARE(f.rt.saveDialogs.size(), 1);
    const FileDialogRequest& save = f.rt.saveDialogs[0];
    QCOMPARE(save.title, QStringLiteral("Выбор Файла "));
    QCOMPARE(save.fileName, QString());
    QCOMPARE(save.filter, QStringLiteral("*.txt"));
    QCOMPARE(save.defaultExt, QStringLiteral("txt"));
    QCOMPARE(save.folder, QString());  // no file yet: the runtime's documents folder
    // Each line goes out with a line end of its own, the last one too: the box holds a\r\nb, two
    // lines, and the file gets a\r\nb\r\n.
    QCOMPARE(fileBytes(path), QByteArray("a\r\nb\r\n"));
    QCOMPARE(f.w().windowTitle(), fileCaption(path));
    QCOMPARE(f.notepad.document().FileName, path);
    QVERIFY(!f.notepad.document().Changed);
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Файл сохранен"));
    QCOMPARE(f.rt.shown[0].style, msg::OkOnly);
    QCOMPARE(f.rt.shown[0].title, QString());

    QVERIFY(f.notepad.Unload());  // unchanged: no question
    QCOMPARE(f.rt.shown.size(), 1);
    f.notepad.Show();
    f.rt.fileAnswers = {path};
    f.w().Open.action()->trigger();
    // The text now ends with the file's last line end, so it is two characters longer than the
    // text first set. That difference comes from reading and does not count as a change.
    QCOMPARE(f.notepad.text(), QStringLiteral("a\r\nb\r\n"));
    QVERIFY(!f.notepad.document().Changed);
    QCOMPARE(f.w().windowTitle(), fileCaption(path));
    QCOMPARE(f.rt.openDialogs.size(), 1);
    QCOMPARE(f.rt.openDialogs[0].fileName, QStringLiteral("*.txt"));
    // The document remembers its file across closing, so the dialog starts in that file's folder
    // although the new window's caption named no file when it was shown.
    QCOMPARE(f.rt.openDialogs[0].folder, f.dir.path());
    // The dialog's settings belong to the window: the new one starts with its own filter.
    QCOMPARE(f.rt.openDialogs[0].filter, QStringLiteral("Текстовые Файлы (*.txt)"));
    // A successful open is silent: the one message is still that of the save.
    QCOMPARE(f.rt.shown.size(), 1);
}

// What the box holds (its lines, Shift+Enter's line separators, a pasted NUL) against the
// bytes the save writes, also for a text that goes out in many pieces.
void NotepadFilesTest::savesTheBoxsLinesByteForByte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // \r\n, \n and \r each end a line here. The final \r\n leaves an empty fifth line, which is
    // written with its own line end, hence the two in a row at the end of the bytes.
    QTest::newRow("lines, every line end the box takes")
        << QStringLiteral("a\r\nб\nв\rг\r\n") << QByteArray("a\r\n\xD0\xB1\r\n\xD0\xB2\r\n\xD0\xB3\r\n\r\n");
    // U+2028 separates lines inside a paragraph. In the file it becomes \r\n and can't be told
    // from an ordinary line end.
    QTest::newRow("Shift+Enter within a line") << QStringLiteral("a\u2028b\r\nc") << QByteArray("a\r\nb\r\nc\r\n");
    // The length is given because a view made from the literal alone would stop at the NUL: one
    // unit for the NUL and two for the surrogate pair make 3. The NUL is written as U+FFFD, the
    // bytes EF BF BD, and the pair as one four-byte character.
    QTest::newRow("NUL and a surrogate pair")
        << QStringView(u"\0😀", 3).toString() << QByteArray("\xEF\xBF\xBD\xF0\x9F\x98\x80\r\n");
    // Each line takes 30 bytes in UTF-8, so the file has 30000 * 30 + 2 = 900002 bytes, the last
    // two for the empty line at the end. Characters of one, two and four bytes are mixed, so one
    // cut apart between two pieces would show as wrong bytes.
    QTest::newRow("many lines, across the pieces")
        << QStringLiteral("Вариант 1: 12 34 😀\r\n").repeated(30000)
        << QByteArray("\xD0\x92\xD0\xB0\xD1\x80\xD0\xB8\xD0\xB0\xD0\xBD\xD1\x82 1: 12 34 \xF0\x9F\x98\x80\r\n")
                   .repeated(30000)
               + "\r\n";
}

void NotepadFilesTest::savesTheBoxsLinesByteForByte()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("lines.txt"));
    f.notepad.setText(text);
    f.rt.fileAnswers = {path};
    // Save As asks for a file whatever the document's state, so every row takes the same path to
    // the disk.
    f.w().mnuFSaveAs.action()->trigger();
    QCOMPARE(fileBytes(path), bytes);
}

void NotepadFilesTest::namesAsUsersGiveThem_data()
{
    QTest::addColumn<QString>("folders");  // below the test's folder, made first
    QTest::addColumn<QString>("name");
    QTest::newRow("Cyrillic name") << QString() << "Варианты тиража.txt";
    // Longer than the 260 characters that Windows allows a path unless told otherwise.
    const QString folder = QStringLiteral("Папка с вариантами лотереи Спортлото 6 из 45 и 5 из 36");
    // The folder's name has 54 characters, so five of them joined by slashes make 5 * 54 + 4 =
    // 274, over 260 before the test's own folder and the file name are added. Each single name
    // stays well below the usual limit of 255 bytes for one path component.
    QTest::newRow("path over 260 characters")
        << QStringList(5, folder).join(u'/') << "Варианты тиража, сохранённые в длинном пути.txt";
}

void NotepadFilesTest::namesAsUsersGiveThem()
{
    QFETCH(QString, folders);
    QFETCH(QString, name);
    NotepadFixture f;
    // Saving does not create missing folders (failedSaveKeepsEverything shows the error), so they
    // have to exist beforehand.
    QVERIFY(folders.isEmpty() || QDir(f.dir.path()).mkpath(folders));
    const QString path = f.path(folders.isEmpty() ? name : folders + u'/' + name);
    // Guards the row itself: if the folder names were shortened, the test would stop here instead
    // of passing without a long path.
    QVERIFY(folders.isEmpty() || path.size() > 260);
    const QString text = QStringLiteral("Спортлото 6 из 45\r\n1, 2, 3, 4, 5, 6");
    f.notepad.setText(text);
    f.rt.fileAnswers = {path};
    f.w().Save.action()->trigger();
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Файл сохранен"));
    // The text has no line end after its second line, so the save adds one, and the text read back
    // below carries it as well.
    QCOMPARE(fileBytes(path), (text + QStringLiteral("\r\n")).toUtf8());

    QVERIFY(f.notepad.Unload());
    f.notepad.Show();
    f.rt.fileAnswers = {path};
    f.w().Open.action()->trigger();
    QCOMPARE(f.notepad.text(), text + QStringLiteral("\r\n"));
    QCOMPARE(f.w().windowTitle(), fileCaption(path));
    // The dialogs start in the file's own folder.
    f.w().mnuFSaveAs.action()->trigger();
    // The open dialog checked here was shown after the window had been closed and reopened, so its
    // folder can only come from the file remembered from the save.
    QCOMPARE(f.rt.openDialogs.last().folder, QFileInfo(path).absolutePath());
    QCOMPARE(f.rt.saveDialogs.last().folder, QFileInfo(path).absolutePath());
}

// No file answers are set, so each dialog counts as cancelled. The commands run one after another
// on the same document, and the checks at the end show that none of them altered the text, the
// changed flag, the file name, the caption or the folder.
void NotepadFilesTest::cancelledDialogsChangeNothing()
{
    NotepadFixture f;
    // The text must not be empty: Save As on an empty text shows a message and no dialog, and New
    // would not ask.
    f.notepad.setText(QStringLiteral("x"));
    f.w().Open.action()->trigger();
    f.w().mnuFSaveAs.action()->trigger();
    f.w().Save.action()->trigger();
    f.rt.answers = {msg::Yes};
    f.w().mnuFNew.action()->trigger();  // Yes, then the save dialog is cancelled
    f.w().Open.action()->trigger();

    // Looked at after all the commands have run, so the first request is shown to have kept its
    // own filter although the save dialogs have changed the window's setting since.
    const FileDialogRequest& open = f.rt.openDialogs[0];
    QCOMPARE(open.title, QStringLiteral("Выбор Файла "));
    QCOMPARE(open.fileName, QStringLiteral("*.txt"));
    QCOMPARE(open.filter, QStringLiteral("Текстовые Файлы (*.txt)"));
    QCOMPARE(open.defaultExt, QStringLiteral("txt"));
    QCOMPARE(f.rt.openDialogs.size(), 2);
    QCOMPARE(f.rt.openDialogs[1].filter, QStringLiteral("*.txt"));  // a save dialog's filter stays
    // One each from Save As, Save, and the Yes to New's question.
    QCOMPARE(f.rt.saveDialogs.size(), 3);
    QCOMPARE(f.rt.shown.size(), 1);  // only New's question
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Сохранить изменения?"));
    QCOMPARE(f.notepad.text(), QStringLiteral("x"));
    QVERIFY(f.notepad.document().Changed);
    QCOMPARE(f.notepad.document().FileName, QString());
    QCOMPARE(f.w().windowTitle(), kFirstCaption);
    // A cancelled save must not leave even an empty file behind.
    QVERIFY(QDir(f.dir.path()).isEmpty());
}

void NotepadFilesTest::titledDocumentSavesWithoutADialog_data()
{
    // Both rows must end in the same file without a dialog: New empties the text but does not
    // detach the document from its file.
    QTest::addColumn<BeforeExport>("before");
    QTest::newRow("export into the titled document") << BeforeExport::Nothing;
    QTest::newRow("after New") << BeforeExport::NewText;
}

// The export of the variants replaces the text in one assignment; Save then writes it to
// the file used last at once.
void NotepadFilesTest::titledDocumentSavesWithoutADialog()
{
    QFETCH(BeforeExport, before);
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("t.txt"));
    // saveAs gives the document its file and leaves no dialogs or messages recorded; the checks
    // for no save dialog and a single message below count on that.
    f.saveAs(QStringLiteral("old"), QStringLiteral("t.txt"));
    switch (before) {
    case BeforeExport::Nothing: break;
    case BeforeExport::NewText:
        // The text has just been saved, so New asks nothing and needs no answer prepared.
        f.w().mnuFNew.action()->trigger();
        QVERIFY(f.notepad.text().isEmpty());
        break;
    }
    const QString exported = QStringLiteral("Sportloto 6 из 45\r\n1, 2, 3, 4, 5, 6\r\nData21.12.2024 9:05:07");
    f.notepad.setText(exported);
    QVERIFY(f.notepad.document().Changed);
    f.w().Save.action()->trigger();
    // The caption still names the file, which is what lets Save write without asking.
    QVERIFY(f.rt.saveDialogs.isEmpty());
    QCOMPARE(fileBytes(path), (exported + QStringLiteral("\r\n")).toUtf8());
    QCOMPARE(f.w().windowTitle(), fileCaption(path));
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Файл сохранен"));
}

void NotepadFilesTest::reopenedWindowAsksWhereToSave_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("the file offered is chosen") << false;
    QTest::newRow("cancelled") << true;
}

// Once the window has been closed and shown again its caption names no file, so Save does
// not write into the file used last unseen: the dialog offers that file.
void NotepadFilesTest::reopenedWindowAsksWhereToSave()
{
    QFETCH(bool, cancel);
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("t.txt"));
    f.saveAs(QStringLiteral("old"), QStringLiteral("t.txt"));
    // The text is saved, so this closes without a question. It takes the file's name out of the
    // caption but not out of the document.
    QVERIFY(f.notepad.Unload());
    f.notepad.Show();
    QCOMPARE(f.w().windowTitle(), kFirstCaption);
    f.notepad.setText(QStringLiteral("new"));
    // A null string stands for a cancelled dialog.
    f.rt.fileAnswers = {cancel ? QString() : path};
    f.w().Save.action()->trigger();

    QCOMPARE(f.rt.saveDialogs.size(), 1);
    QCOMPARE(f.rt.saveDialogs[0].fileName, path);
    QCOMPARE(fileBytes(path), cancel ? QByteArray("old\r\n") : QByteArray("new\r\n"));
    QCOMPARE(f.w().windowTitle(), cancel ? kFirstCaption : fileCaption(path));
    // After a cancelled dialog the text is still unsaved; after the chosen file was written it is
    // not.
    QCOMPARE(f.notepad.document().Changed, cancel);
    // The name is the same in both rows, so a filled FileName alone does not mean that Save may
    // write without asking.
    QCOMPARE(f.notepad.document().FileName, path);
}

// A Save As that fails must not move the document to the new name. Name and caption may change
// only once the bytes are written, or the next Save would go to a place that cannot be written.
void NotepadFilesTest::failedSaveAsKeepsTheFileShown()
{
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("t.txt"));
    f.saveAs(QStringLiteral("old"), QStringLiteral("t.txt"));
    f.notepad.setText(QStringLiteral("new"));
    // The folder none does not exist, so the write fails after the dialog has been answered.
    f.rt.fileAnswers = {f.path(QStringLiteral("none/v.txt"))};
    f.w().mnuFSaveAs.action()->trigger();
    QVERIFY(f.rt.shown[0].prompt.startsWith(QStringLiteral("Не удалось сохранить файл")));
    QCOMPARE(f.notepad.document().FileName, path);
    QCOMPARE(f.w().windowTitle(), fileCaption(path));

    // Save goes where the caption says, without a dialog.
    f.w().Save.action()->trigger();
    // This one dialog is that of the failed Save As; Save added none.
    QCOMPARE(f.rt.saveDialogs.size(), 1);
    QCOMPARE(fileBytes(path), QByteArray("new\r\n"));
}

void NotepadFilesTest::fileChangedByAnotherProgram_data()
{
    // The rows cover what can differ from the file as the notepad last knew it: its size, its
    // time, or its being there at all. The opened column makes sure that reading a file records
    // this state just as writing does.
    QTest::addColumn<OtherProgram>("change");
    QTest::addColumn<msg::Answer>("answer");
    QTest::addColumn<bool>("opened");  // the notepad read the file rather than wrote it
    QTest::newRow("rewritten, Yes writes over it") << OtherProgram::Rewrote << msg::Yes << false;
    QTest::newRow("rewritten, No keeps it") << OtherProgram::Rewrote << msg::No << false;
    // The bytes and the size stay the same here, so the modification time alone has to raise the
    // question.
    QTest::newRow("same size, a later time, No") << OtherProgram::Touched << msg::No << false;
    QTest::newRow("removed, Yes writes it anew") << OtherProgram::Removed << msg::Yes << false;
    QTest::newRow("removed, No") << OtherProgram::Removed << msg::No << false;
    QTest::newRow("opened, then rewritten, No") << OtherProgram::Rewrote << msg::No << true;
    // The answer in this row is not used; it is there because every row must fill all columns.
    QTest::newRow("untouched: no question") << OtherProgram::Nothing << msg::No << true;
}

void NotepadFilesTest::fileChangedByAnotherProgram()
{
    QFETCH(OtherProgram, change);
    QFETCH(msg::Answer, answer);
    QFETCH(bool, opened);
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("t.txt"));
    if (opened) {
        writeFile(path, "old\r\n");
        f.rt.fileAnswers = {path};
        f.w().Open.action()->trigger();
    } else {
        f.saveAs(QStringLiteral("old"), QStringLiteral("t.txt"));
    }
    // The bytes expected if the answer is No: whatever the other program left, which the notepad
    // must not touch.
    QByteArray onDisk = "old\r\n";
    switch (change) {
    case OtherProgram::Nothing: break;
    case OtherProgram::Rewrote:
        // 16 bytes against the 5 of old\r\n: the size differs, so the change can be noticed even
        // if both writes get the same time stamp.
        onDisk = "theirs, longer\r\n";
        writeFile(path, onDisk);
        break;
    case OtherProgram::Touched: {
        QFile file(path);
        // ReadWrite opens the file without truncating it, and setFileTime needs an open file. The
        // time is set 60 seconds ahead so that it differs even where the file system keeps times
        // coarsely.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        break;
    }
    case OtherProgram::Removed:
        QVERIFY(QFile::remove(path));
        // fileBytes gives an empty array for a missing file, so this expects the file to stay away
        // after No.
        onDisk.clear();
        break;
    }
    f.notepad.setText(QStringLiteral("mine"));
    f.rt.answers = {answer};
    f.w().Save.action()->trigger();

    QVERIFY(f.rt.saveDialogs.isEmpty());
    if (change == OtherProgram::Nothing) {
        QCOMPARE(f.rt.shown.size(), 1);
        QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Файл сохранен"));
        QCOMPARE(fileBytes(path), QByteArray("mine\r\n"));
        return;
    }
    // A removed file brings the same question as a rewritten one: Save does not silently create it
    // again.
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Файл изменён другой программой. Записать поверх?"));
    QCOMPARE(f.rt.shown[0].style, msg::YesNoWarning);
    QCOMPARE(f.rt.shown[0].title, QStringLiteral("Вопрос"));
    QCOMPARE(f.rt.shown[0].owner, &f.w());  // it stands over the notepad
    const bool written = answer == msg::Yes;
    // With Yes the question is followed by the notice that the file is saved; with No nothing
    // follows.
    QCOMPARE(f.rt.shown.size(), written ? 2 : 1);
    QCOMPARE(fileBytes(path), written ? QByteArray("mine\r\n") : onDisk);
    QCOMPARE(f.notepad.document().Changed, !written);
    QCOMPARE(f.notepad.text(), QStringLiteral("mine"));

    // What the notepad wrote is what it knows: the next save asks nothing.
    if (written) {
        f.notepad.setText(QStringLiteral("again"));
        f.w().Save.action()->trigger();
        // The question, the first notice and now the second. Had the overwrite not renewed what
        // the notepad knows of the file, another question would stand here.
        QCOMPARE(f.rt.shown.size(), 3);
        QCOMPARE(fileBytes(path), QByteArray("again\r\n"));
    }
}

// Closing, Yes, then No to writing over a file that another program changed: nothing is
// saved, so the window stays with its text.
void NotepadFilesTest::refusedOverwriteOnClosingKeepsTheWindow()
{
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("t.txt"));
    f.saveAs(QStringLiteral("old"), QStringLiteral("t.txt"));
    writeFile(path, "theirs, longer\r\n");
    f.notepad.setText(QStringLiteral("mine"));
    // Taken in the order of the questions: Yes to saving on closing, then No to writing over the
    // file.
    f.rt.answers = {msg::Yes, msg::No};
    // Unload returns false when the window stays, which tells the caller that closing was refused.
    QVERIFY(!f.notepad.Unload());
    QCOMPARE(f.rt.shown.size(), 2);
    QCOMPARE(f.rt.shown[1].prompt, QStringLiteral("Файл изменён другой программой. Записать поверх?"));
    QVERIFY(f.notepad.isOpen());
    QCOMPARE(f.notepad.text(), QStringLiteral("mine"));
    QCOMPARE(fileBytes(path), QByteArray("theirs, longer\r\n"));
}

void NotepadFilesTest::saveOnUnchangedTextDoesNothing_data()
{
    // Each row reaches the unchanged state by another way, since creating, saving and opening each
    // have to leave the flag cleared.
    QTest::addColumn<UnchangedBy>("state");
    QTest::newRow("new notepad") << UnchangedBy::Creation;
    QTest::newRow("after a save") << UnchangedBy::Save;
    QTest::newRow("after an open") << UnchangedBy::Open;
}

void NotepadFilesTest::saveOnUnchangedTextDoesNothing()
{
    QFETCH(UnchangedBy, state);
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("t.txt"));
    switch (state) {
    case UnchangedBy::Creation: break;
    case UnchangedBy::Save: f.saveAs(QStringLiteral("text"), QStringLiteral("t.txt")); break;
    case UnchangedBy::Open:
        writeFile(path, "text\r\n");
        f.rt.fileAnswers = {path};
        f.w().Open.action()->trigger();
        break;
    }
    // The file is altered behind the notepad's back so that any attempt to save shows: either as
    // the question about the other program or as replaced bytes. A new notepad has no file yet, so
    // that row skips this.
    if (QFile::exists(path))
        writeFile(path, "changed by someone else");
    f.w().Save.action()->trigger();
    QVERIFY(f.rt.saveDialogs.isEmpty());
    QVERIFY(f.rt.shown.isEmpty());
    // Works for the new notepad too: a file created by mistake would exist, and its bytes would
    // then be compared with a text it does not hold.
    QCOMPARE(fileBytes(path), QFile::exists(path) ? QByteArray("changed by someone else") : QByteArray());
}

// Save As and Save treat an empty text differently: the first refuses it with a message before any
// dialog, the second writes it.
void NotepadFilesTest::emptyText()
{
    NotepadFixture f;
    f.notepad.setText(QString());
    // The flag follows the assignment, not the content: setting an empty text marks the document
    // changed too, which is why Save acts further down.
    QVERIFY(f.notepad.document().Changed);
    f.w().mnuFSaveAs.action()->trigger();
    QVERIFY(f.rt.saveDialogs.isEmpty());
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Файл пустой"));
    QCOMPARE(f.rt.shown[0].style, msg::OkOnly);
    QCOMPARE(f.rt.shown[0].title, QString());

    // Save has no such test: the file holds a line end alone.
    const QString path = f.path(QStringLiteral("empty.txt"));
    f.rt.fileAnswers = {path};
    f.w().Save.action()->trigger();
    // An empty box still has one line, an empty one, and that line is written with its line end.
    QCOMPARE(fileBytes(path), QByteArray("\r\n"));
    QCOMPARE(f.rt.shown.last().prompt, QStringLiteral("Файл сохранен"));
}

void NotepadFilesTest::newAsks_data()
{
    // The last two columns are the expected results. A question comes only when the text is both
    // changed and not empty. The rows that ask nothing carry an answer all the same, as each
    // column needs a value.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<msg::Answer>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("saves");
    // Yes saves but does not empty: the user has to choose New once more for that, as the end of
    // the test does.
    QTest::newRow("changed, Yes saves and keeps the text") << "abc" << true << msg::Yes << true << true;
    QTest::newRow("changed, No empties without saving") << "abc" << true << msg::No << true << false;
    QTest::newRow("unchanged: emptied without a question") << "abc" << false << msg::Yes << false << false;
    QTest::newRow("empty: no question") << "" << true << msg::Yes << false << false;
}

void NotepadFilesTest::newAsks()
{
    QFETCH(QString, text);
    QFETCH(bool, changed);
    QFETCH(msg::Answer, answer);
    QFETCH(bool, asks);
    QFETCH(bool, saves);
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("n.txt"));
    f.notepad.setText(text);
    // setText has just set the flag, so the row's value must be written after it.
    f.notepad.document().Changed = changed;
    f.rt.answers = {answer};
    f.rt.fileAnswers = {path};
    f.w().mnuFNew.action()->trigger();

    QCOMPARE(!f.rt.shown.isEmpty(), asks);
    if (asks) {
        QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Сохранить изменения?"));
        QCOMPARE(f.rt.shown[0].title, QStringLiteral("Вопрос"));
        QCOMPARE(f.rt.shown[0].style, msg::YesNoWarning);
    }
    QCOMPARE(QFile::exists(path), saves);
    // When New emptied the text without saving, the document is still without a file and none was
    // created on disk.
    QCOMPARE(f.notepad.text(), saves ? text : QString());
    QCOMPARE(f.notepad.document().Changed, !saves);  // emptying the text is a change
    QCOMPARE(f.notepad.document().FileName, saves ? path : QString());
    if (saves) {
        // The saved text goes without a question the second time.
        const qsizetype messages = f.rt.shown.size();
        f.w().mnuFNew.action()->trigger();
        QCOMPARE(f.rt.shown.size(), messages);
        QVERIFY(f.notepad.text().isEmpty());
    }
}

void NotepadFilesTest::openAppends_data()
{
    // Opening adds the file's lines after the text in the box, with a line end after each, so a
    // file a\r\nb brings a\r\nb\r\n. The after column gives the whole text expected then.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("typed");  // the text was changed since the last save or open
    QTest::newRow("after saved lines") << "x\r\n" << QByteArray("a\r\nb") << "x\r\na\r\nb\r\n" << false;
    QTest::newRow("after typed lines, which stay unsaved") << "x\r\n"
                                                           << QByteArray("a\r\nb") << "x\r\na\r\nb\r\n"
                                                           << true;
    // Nothing is put between the old text and the file: x followed by a gives xa on one line.
    QTest::newRow("straight after the last character") << "x" << QByteArray("a") << "xa\r\n" << false;
    // A file without bytes brings no line at all, not even an empty one.
    QTest::newRow("empty file leaves the text") << "x" << QByteArray() << "x" << false;
    QTest::newRow("empty file after typed text") << "x" << QByteArray() << "x" << true;
    // The flag is set but there is no text to lose, so the document counts as unchanged after the
    // open.
    QTest::newRow("into an emptied notepad") << "" << QByteArray("a") << "a\r\n" << true;
}

void NotepadFilesTest::openAppends()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, file);
    QFETCH(QString, after);
    QFETCH(bool, typed);
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("in.txt"));
    writeFile(path, file);
    f.notepad.setText(text);
    // Overrides the flag that setText has set, so that a row can stand for text already saved.
    f.notepad.document().Changed = typed;
    f.rt.fileAnswers = {path};
    f.w().Open.action()->trigger();
    QCOMPARE(f.notepad.text(), after);
    // What was typed is in no file yet: closing will still ask.
    const bool unsaved = typed && !text.isEmpty();
    QCOMPARE(f.notepad.document().Changed, unsaved);
    // The document takes over the opened file although the box may hold more than that file; for
    // typed text the next Save writes all of it there.
    QCOMPARE(f.notepad.document().FileName, path);
    QCOMPARE(f.w().windowTitle(), fileCaption(path));
    QVERIFY(f.rt.shown.isEmpty());

    f.w().Save.action()->trigger();
    // For typed text the whole box goes out: x\r\na\r\nb\r\n ends in an empty line and so gets one
    // more \r\n. Otherwise Save does nothing, and the file keeps its bytes even where the box also
    // holds x.
    QCOMPARE(fileBytes(path), unsaved ? (after + QStringLiteral("\r\n")).toUtf8() : file);
    QCOMPARE(f.rt.shown.size(), unsaved ? 1 : 0);
}

void NotepadFilesTest::closingAsks_data()
{
    // Each way of closing is paired with another answer rather than with all of them; the refusal
    // to close is tried for all three in cancelledSaveKeepsTheWindow.
    QTest::addColumn<Closing>("way");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<msg::Answer>("answer");
    QTest::addColumn<bool>("asks");
    QTest::newRow("Выход, No loses the text") << Closing::ExitMenu << true << msg::No << true;
    QTest::newRow("close box, Yes saves") << Closing::CloseBox << true << msg::Yes << true;
    QTest::newRow("Unload, Yes saves") << Closing::Unload << true << msg::Yes << true;
    QTest::newRow("unchanged text goes without a question") << Closing::CloseBox << false << msg::Yes << false;
}

void NotepadFilesTest::cancelledSaveKeepsTheWindow_data()
{
    QTest::addColumn<Closing>("way");
    QTest::newRow("Выход") << Closing::ExitMenu;
    QTest::newRow("close box") << Closing::CloseBox;
    QTest::newRow("Unload") << Closing::Unload;
}

// Yes, then a cancelled save dialog: nothing is saved, so nothing closes.
void NotepadFilesTest::cancelledSaveKeepsTheWindow()
{
    QFETCH(Closing, way);
    NotepadFixture f;
    // The spy must be connected before closing is tried, as it counts only signals emitted after
    // that.
    QSignalSpy closed(&f.notepad, &Notepad::closed);
    f.notepad.setText(QStringLiteral("варианты"));
    f.rt.answers = {msg::Yes};
    f.rt.fileAnswers = {QString()};
    // The close() helper can't be used here: it expects Unload to succeed, while here both calls
    // that return a result must report that the window stayed.
    switch (way) {
    case Closing::ExitMenu: f.w().Exit.action()->trigger(); break;
    case Closing::CloseBox: QVERIFY(!f.w().windowHandle()->close()); break;
    case Closing::Unload: QVERIFY(!f.notepad.Unload()); break;
    }
    QCOMPARE(closed.count(), 0);
    QVERIFY(f.notepad.isOpen() && f.w().isVisible());
    QCOMPARE(f.notepad.text(), QStringLiteral("варианты"));
    QVERIFY(f.notepad.document().Changed);
    QCOMPARE(f.rt.saveDialogs.size(), 1);
    // Only the question about saving: a cancelled dialog is a choice, not an error, and gets no
    // message.
    QCOMPARE(f.rt.shown.size(), 1);
    QVERIFY(QDir(f.dir.path()).isEmpty());
}

void NotepadFilesTest::closingAsks()
{
    QFETCH(Closing, way);
    QFETCH(bool, changed);
    QFETCH(msg::Answer, answer);
    QFETCH(bool, asks);
    NotepadFixture f;
    QSignalSpy closed(&f.notepad, &Notepad::closed);
    f.notepad.setText(QStringLiteral("варианты"));
    // Set after setText, which marks the text changed in any case.
    f.notepad.document().Changed = changed;
    f.rt.answers = {answer};
    f.rt.fileAnswers = {f.path(QStringLiteral("c.txt"))};
    close(f, way);

    // Exactly one signal by each way, so code that listens to closed does not run twice when one
    // way of closing leads into another.
    QCOMPARE(closed.count(), 1);
    QVERIFY(!f.notepad.isOpen());
    QCOMPARE(f.notepad.text(), QString());
    QVERIFY(f.notepad.document().Changed);  // closing always leaves the text changed
    QCOMPARE(!f.rt.shown.isEmpty(), asks);
    if (asks) {
        QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Сохранить текстовый файл?"));
        QCOMPARE(f.rt.shown[0].title, QStringLiteral("Вопрос"));
        QCOMPARE(f.rt.shown[0].style, msg::YesNoWarning);
    }
    // The file is expected only if the question was asked and answered Yes; in the other rows the
    // empty array stands for a file that was not created.
    const bool saved = asks && answer == msg::Yes;
    QCOMPARE(fileBytes(f.path(QStringLiteral("c.txt"))),
             saved ? QStringLiteral("варианты\r\n").toUtf8() : QByteArray());
}

void NotepadFilesTest::failedSaveKeepsEverything_data()
{
    // The rows are built before the fixture and its folder exist, so the reasons carry %1 where
    // the folder's path is filled in later.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("old");  // the bytes of a file already there
    QTest::addColumn<int>("sizeLimit");   // the most bytes a file may take; 0 for no limit
    QTest::addColumn<QString>("reason");
    QTest::newRow("under a regular file") << "plain/v.txt" << QByteArray() << 0 << "«%1/plain» — это файл, а не папка.";
    QTest::newRow("in a missing folder") << "none/v.txt" << QByteArray() << 0 << "Папки «%1/none» нет.";
    // The limit of 4096 bytes leaves room for the old file's 5 bytes but not for the new text.
    QTest::newRow("over an old file, the disk refusing the bytes")
        << "old.txt" << QByteArray("old\r\n") << 4096
        << "Данные не удалось записать: возможно, на диске нет места.\nПрежний файл остался без изменений.";
}

void NotepadFilesTest::failedSaveKeepsEverything()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, old);
    QFETCH(int, sizeLimit);
    QFETCH(QString, reason);
    NotepadFixture f;
    // Needed by the row that treats this file as a folder; the others just keep it in the listing
    // compared at the end.
    writeFile(f.path(QStringLiteral("plain")), "a regular file");
    const QString path = f.path(target);
    if (!old.isEmpty())
        writeFile(path, old);
    // Taken before the save, so that a temporary file left over from a failed write would show up
    // as an extra name.
    const QStringList before = QDir(f.dir.path()).entryList(QDir::Files);
    // 100000 letters of two bytes each and the line end make 200002 bytes, far over the 4096
    // allowed, so the write fails part of the way.
    f.notepad.setText(QString(100000, u'ж'));
    f.rt.fileAnswers = {path};
    {
#ifdef Q_OS_UNIX
        // The optional sets a limit just for the rows that ask for one, and the block lifts it
        // before the checks. emplace builds the object in place: with an assigned temporary, the
        // temporary's destructor would lift the limit at once.
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(sizeLimit);
#else
        if (sizeLimit > 0)
            QSKIP("Windows cannot limit the size of a process's files");
#endif
        f.w().Save.action()->trigger();
    }

    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].style, msg::OkOnly);
    // The message names files as the system writes their paths.
    QCOMPARE(f.rt.shown[0].prompt,
             QStringLiteral("Не удалось сохранить файл\n") + QDir::toNativeSeparators(path) + u'\n'
                 + QDir::toNativeSeparators(QString(reason).replace(QStringLiteral("%1"), f.dir.path())));
    QVERIFY(f.notepad.document().Changed);
    QCOMPARE(f.notepad.document().FileName, QString());  // the caption names no file either
    QCOMPARE(f.w().windowTitle(), kFirstCaption);
    // The old file must be whole, so it may not be truncated or replaced before all the new bytes
    // are written. In the rows without an old file both sides are empty.
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), before);  // nothing half-written left behind
}

void NotepadFilesTest::failedSaveOnClosingKeepsTheWindow()
{
    NotepadFixture f;
    QSignalSpy closed(&f.notepad, &Notepad::closed);
    writeFile(f.path(QStringLiteral("plain")), "a regular file");
    f.notepad.setText(QStringLiteral("важный текст"));
    f.rt.answers = {msg::Yes};
    // The path runs through a regular file, so the save fails after the dialog was answered.
    f.rt.fileAnswers = {f.path(QStringLiteral("plain/v.txt"))};
    QVERIFY(!f.notepad.Unload());
    QVERIFY(f.notepad.isOpen());
    QCOMPARE(closed.count(), 0);
    QCOMPARE(f.notepad.text(), QStringLiteral("важный текст"));
    // The question, then the failure message.
    QCOMPARE(f.rt.shown.size(), 2);
    QVERIFY(f.rt.shown[1].prompt.startsWith(QStringLiteral("Не удалось сохранить файл")));

    // After the failure the user can still leave: the next attempt asks again, and No gives the
    // text up.
    f.rt.answers = {msg::No};
    QVERIFY(f.notepad.Unload());
    QCOMPARE(closed.count(), 1);
}

void NotepadFilesTest::unreadableOpenChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "missing.txt"
                                  << "Такого файла нет.";
    QTest::newRow("a folder") << "folder.txt"
                              << "Это папка, а не файл.";
}

void NotepadFilesTest::unreadableOpenChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    NotepadFixture f;
    // A folder with the extension of a text file, so that the name alone doesn't give it away. It
    // is made for both rows but matters to the second.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("folder.txt")));
    const QString path = f.path(QStringLiteral("t.txt"));
    f.saveAs(QStringLiteral("saved"), QStringLiteral("t.txt"));
    f.notepad.setText(QStringLiteral("edited"));
    f.rt.fileAnswers = {f.path(name)};
    f.w().Open.action()->trigger();

    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].style, msg::OkOnly);
    QCOMPARE(f.rt.shown[0].prompt,
             QStringLiteral("Не удалось открыть файл\n") + QDir::toNativeSeparators(f.path(name)) + u'\n' + reason);
    // Opening appends, so the file must be known to be readable before anything is added to the
    // text or the document takes its name.
    QCOMPARE(f.notepad.text(), QStringLiteral("edited"));
    QVERIFY(f.notepad.document().Changed);
    QCOMPARE(f.notepad.document().FileName, path);
    QCOMPARE(f.w().windowTitle(), fileCaption(path));

    // A later Save goes to the document's own file, not to the one that was never read.
    f.w().Save.action()->trigger();
    QCOMPARE(fileBytes(path), QByteArray("edited\r\n"));
    // isFile() is false both for a missing path and for a folder, so this one check fits both
    // rows: Save created no file under the name that failed to open.
    QVERIFY(!QFileInfo(f.path(name)).isFile());
}

// Defines main() with the application object that the windows need. The class with Q_OBJECT is
// defined in this source file, so moc's output has to be included after it, as the next line does.
QTEST_MAIN(NotepadFilesTest)
#include "test_notepad_files.moc"
