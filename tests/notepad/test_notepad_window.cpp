// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad window as it is created: caption, frame, text box, menus, and its lifetime.
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "notepad_fixture.h"
#include "runtime/twips.h"

// Checks the notepad window against fixed expectations: its look when new, its menu entries and
// shortcuts, and what remains when it is closed or minimised. Each test makes its own
// NotepadFixture and works through two objects, the Notepad, which holds the document and opens
// the window, and the frmMEdit window it shows. Commands are run through the window's actions or
// by real key presses, and the fixture's runtime records the dialogs and messages they bring up.
// The lifetime tests depend on the order of calls: the document is prepared first, then the window
// is closed or minimised, and then Show() brings it back.
class NotepadWindowTest : public QObject {
    Q_OBJECT
private slots:
    void asCreated();
    void menus_data();
    void menus();
    void keyboard_data();
    void keyboard();
    void documentOutlivesTheWindow();
    void showingAgainBringsBackAMinimisedWindow();
};

void NotepadWindowTest::asCreated()
{
    NotepadFixture f;
    frmMEdit& w = f.w();
    QCOMPARE(w.objectName(), QStringLiteral("frmMEdit"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Генератор лотерейных номеров - Блокнот"));
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowModality(), Qt::NonModal);
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));

    auto* edit = w.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    // The widget found by its object name must be the very one that Text1 wraps, so the checks on
    // edit and those on Text1 speak of the same text box.
    QCOMPARE(edit, w.Text1.edit());
    QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(w.Text1.fontName(), QStringLiteral("Arial"));
    QCOMPARE(w.Text1.fontSize(), 12.0f);
    QVERIFY(!w.Text1.fontBold() && !w.Text1.fontItalic());
    QVERIFY(w.Text1.text().isEmpty());

    // The inner area below the menu bar; the window is kept on the screen.
    const QWidget* inner = w.centralWidget();
    // The sizes are given in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips,
    // which makes the area 229 by 632 pixels.
    QCOMPARE(inner->size(), QSize(twips::toPixels(3435), twips::toPixels(9480)));
    const QRect available = w.screen()->availableGeometry();
    const QRect frame = w.frameGeometry();
    QVERIFY(available.contains(frame.topLeft()));
    // A screen lower than the frame cannot contain it; there only the top left corner, checked
    // above, has to be visible.
    if (available.height() >= frame.height())
        QVERIFY(available.contains(frame));

    // The text box fills the inner area but for its margins.
    QCOMPARE(w.Text1.left(), 0);
    QCOMPARE(w.Text1.top(), 0);
    // Both sizes are taken from the outer frame, borders and title bar included, and not from the
    // inner area. At 15 twips to the pixel, a frame 250 pixels wide gives 3750 - 100 = 3650.
    QCOMPARE(w.Text1.width(), twips::fromPixels(frame.width()) - 100);
    QCOMPARE(w.Text1.height(), twips::fromPixels(frame.height()) - 800);
}

void NotepadWindowTest::menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("menu");  // the menu it stands in; empty on the menu bar
    QTest::addColumn<bool>("enabled");
    // The name column holds object names, by which menus() looks up each action. A top-level menu
    // uses one name for two objects, its QMenu and the action on the bar, and the type given to
    // findChild() tells them apart.
    QTest::newRow("Файл") << "fileMenu"
                          << "&Файл"
                          << "" << true;
    QTest::newRow("Создать") << "mnuFNew"
                             << "Созд&ать"
                             << "fileMenu" << true;
    QTest::newRow("Открыть") << "Open"
                             << "Открыть"
                             << "fileMenu" << true;
    QTest::newRow("Сохранить") << "Save"
                               << "Сохранить"
                               << "fileMenu" << true;
    QTest::newRow("Сохранить как") << "mnuFSaveAs"
                                   << "Сохранить &как..."
                                   << "fileMenu" << true;
    QTest::newRow("Печать") << "Print"
                            << "Печать..."
                            << "fileMenu" << true;
    QTest::newRow("Выход") << "Exit"
                           << "Выход"
                           << "fileMenu" << true;
    QTest::newRow("Правка") << "mnuPrEdit"
                            << "&Правка"
                            << "" << true;
    // In a new window the text box is empty and nothing is selected. Cutting, copying and deleting
    // are expected to be disabled then, while pasting is enabled.
    QTest::newRow("Вырезать") << "mnuECut"
                              << "&Вырезать"
                              << "mnuPrEdit" << false;
    QTest::newRow("Копировать") << "mnuECopy"
                                << "&Копировать"
                                << "mnuPrEdit" << false;
    QTest::newRow("Вставить") << "mnuEPaste"
                              << "Вст&авить"
                              << "mnuPrEdit" << true;
    QTest::newRow("Удалить") << "mnuDell"
                             << "&Удалить"
                             << "mnuPrEdit" << false;
    QTest::newRow("Шрифт, acting without a list") << "Font"
                                                  << "&Шрифт"
                                                  << "" << true;
}

void NotepadWindowTest::menus()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, menu);
    QFETCH(bool, enabled);
    NotepadFixture f;
    auto* action = f.w().findChild<QAction*>(name);
    // findChild() returns null for an unknown name, so a renamed entry fails here and is not
    // dereferenced below.
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->isEnabled(), enabled);
    // The «Файл» entries that editors give shortcuts have them; no other entry has one.
    const QHash<QString, QString> shortcuts{{QStringLiteral("mnuFNew"), QStringLiteral("Ctrl+N")},
                                            {QStringLiteral("Open"), QStringLiteral("Ctrl+O")},
                                            {QStringLiteral("Save"), QStringLiteral("Ctrl+S")},
                                            {QStringLiteral("mnuFSaveAs"), QStringLiteral("Ctrl+Shift+S")}};
    // A name that is not in the table gives an empty string and so an empty key sequence, which
    // equals the shortcut of an action that has none. One comparison thus covers both halves of
    // the rule.
    QCOMPARE(action->shortcut(), QKeySequence(shortcuts.value(name)));
    const QList<QAction*> bar = f.w().menuBar()->actions();
    if (menu.isEmpty()) {
        QVERIFY(bar.contains(action));
        // Every entry on the bar opens a list except Font, whose action has no menu and runs its
        // command directly.
        QCOMPARE(action->menu() == nullptr, name == QStringLiteral("Font"));
    } else {
        auto* parent = f.w().findChild<QMenu*>(menu);
        // The null check comes first, so a missing menu fails the test before its actions are
        // read.
        QVERIFY(parent && parent->actions().contains(action));
    }
}

// The keys reach the commands from the text box: each shortcut runs its entry, and F10
// opens the «Файл» menu.
void NotepadWindowTest::keyboard_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("openDialogs");
    QTest::addColumn<int>("saveDialogs");
    QTest::addColumn<QString>("question");
    // The text that keyboard() sets beforehand counts as changed, so a new document first raises
    // the question, and no file dialog opens.
    QTest::newRow("Ctrl+N asks about the changed text")
        << QKeySequence(QStringLiteral("Ctrl+N")) << 0 << 0 << "Сохранить изменения?";
    // The text is changed in this row too, yet no question is expected, only the open dialog.
    QTest::newRow("Ctrl+O opens a file") << QKeySequence(QStringLiteral("Ctrl+O")) << 1 << 0 << "";
    // An untitled text has no file to go to, so plain saving has to ask for a name, just as saving
    // under a new name does.
    QTest::newRow("Ctrl+S saves the untitled text") << QKeySequence(QStringLiteral("Ctrl+S")) << 0 << 1 << "";
    QTest::newRow("Ctrl+Shift+S saves under a new name")
        << QKeySequence(QStringLiteral("Ctrl+Shift+S")) << 0 << 1 << "";
}

void NotepadWindowTest::keyboard()
{
    QFETCH(QKeySequence, keys);
    QFETCH(int, openDialogs);
    QFETCH(int, saveDialogs);
    QFETCH(QString, question);
    NotepadFixture f;
    f.w().activateWindow();
    // Shortcuts act only in the active window, and activation may take a moment, so the keys are
    // sent only once it is confirmed.
    QVERIFY(QTest::qWaitForWindowActive(&f.w()));
    f.notepad.setText(QStringLiteral("текст"));
    QWidget* box = f.w().findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    box->setFocus();
    QTest::keySequence(box, keys);
    QCOMPARE(f.rt.openDialogs.size(), openDialogs);
    QCOMPARE(f.rt.saveDialogs.size(), saveDialogs);
    // shown[0] would be out of range when no message came up, so an empty string stands in and
    // matches the rows without a question.
    QCOMPARE(f.rt.shown.isEmpty() ? QString() : f.rt.shown[0].prompt, question);

    QTest::keyClick(box, Qt::Key_F10);
    // The popup may open a little after the key press, so the check is repeated until it succeeds
    // or times out.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("fileMenu"));
    // An open popup takes the keyboard input, so it is closed before the fixture goes away and the
    // next row starts.
    QApplication::activePopupWidget()->close();
}

void NotepadWindowTest::documentOutlivesTheWindow()
{
    NotepadFixture f;
    QSignalSpy closed(&f.notepad, &Notepad::closed);
    f.saveAs(QStringLiteral("первый"), QStringLiteral("a.txt"));
    // Replaces the saved text without saving it, so that closing has a change to ask about. The
    // answer No, queued next, lets the window close and the change go unsaved.
    f.notepad.setText(QStringLiteral("второй"));
    f.rt.answers = {msg::No};
    f.w().Exit.action()->trigger();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!f.notepad.isOpen());
    // Without a window there is no text to return, while the file name and the changed mark,
    // checked next, are still there because the document holds them.
    QCOMPARE(f.notepad.text(), QString());
    QCOMPARE(f.notepad.document().FileName, f.path(QStringLiteral("a.txt")));
    QVERIFY(f.notepad.document().Changed);  // closing leaves the text changed

    f.notepad.Show();
    QVERIFY(f.notepad.isOpen());
    // The window is fetched afresh through f.w() after Show(), as the old one is closed. It starts
    // with an empty text box and the untitled caption, although the document still knows its file.
    QVERIFY(f.w().Text1.text().isEmpty());
    QCOMPARE(f.w().windowTitle(), QStringLiteral("Генератор лотерейных номеров - Блокнот"));
    QCOMPARE(f.notepad.document().FileName, f.path(QStringLiteral("a.txt")));
}

// An export or the main menu's entry shows the notepad the user had minimised: the same
// window with its text comes back, maximised again if it was maximised before.
void NotepadWindowTest::showingAgainBringsBackAMinimisedWindow()
{
    NotepadFixture f;
    f.notepad.setText(QStringLiteral("текст"));
    frmMEdit* window = f.notepad.window();
    // The two states are separate flags and can be set together. Restoring has to clear only the
    // minimised one, which leaves exactly WindowMaximized for the check below.
    window->setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
    QVERIFY(window->isMinimized());

    f.notepad.Show();
    // The pointer taken before the call shows that this is the same window; a newly created one
    // would have an empty text box.
    QCOMPARE(f.notepad.window(), window);
    QCOMPARE(window->windowState(), Qt::WindowMaximized);
    QVERIFY(window->isVisible());
    QCOMPARE(f.notepad.text(), QStringLiteral("текст"));
}

QTEST_MAIN(NotepadWindowTest)
#include "test_notepad_window.moc"
