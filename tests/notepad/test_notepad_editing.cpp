// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad's edit menu and commands, its font command and the fitting of its text box.
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextCursor>

#include "notepad/paste_limit.h"
#include "notepad/text_box_fitting.h"
#include "notepad_fixture.h"
#include "runtime/twips.h"

// Drives the notepad through its menu actions, key presses, a mouse click and drops, and checks
// the text, clipboard, changed flag and notices that result. A test with a window builds its own
// fixture, so scripted answers do not pass from one row to the next; the system clipboard is
// shared by the whole process, so the tests that paste with Ctrl+V fill or empty it first. The
// size, paste-limit and fitting rules are also called directly, without a window, on figures at
// and just beyond their limits. The two declarations here let QtTest tables hold these structs in
// their columns.
Q_DECLARE_METATYPE(SavedSize)
Q_DECLARE_METATYPE(LineAround)

namespace {

// Selects count characters of the text box from start; a count of 0 only puts the caret there.
void select(frmMEdit& w, int start, int count)
{
    // Positions are the text document's, where a line end counts as one character even though the
    // notepad's text gives it as CR LF. In "ab\r\ncdef", start 4 and count 2 therefore select
    // "de".
    QPlainTextEdit* edit = w.Text1.edit();
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + count, QTextCursor::KeepAnchor);
    // textCursor() gave a copy, so the selection shows only once it is set back.
    edit->setTextCursor(cursor);
}

}  // namespace

// QtTest runs a slot once for each row that the slot of the same name with _data added; one
// without such a table runs once.
class NotepadEditingTest : public QObject {
    Q_OBJECT
private slots:
    void editMenuEnablesWhatCanAct_data();
    void editMenuEnablesWhatCanAct();
    void editCommands_data();
    void editCommands();
    void undoBringsBackOnlyTheLastReplacedText();
    void pasteFromAnEmptyClipboard_data();
    void pasteFromAnEmptyClipboard();
    void savedSize_data();
    void savedSize();
    void pasteLimits_data();
    void pasteLimits();
    void pasteBeyondTheLimitsGoesNotIn_data();
    void pasteBeyondTheLimitsGoesNotIn();
    void font_data();
    void font();
    void fitting_data();
    void fitting();
    void textBoxFollowsTheWindow_data();
    void textBoxFollowsTheWindow();
};

void NotepadEditingTest::editMenuEnablesWhatCanAct_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("selected");  // characters selected
    QTest::addColumn<bool>("paste");
    QTest::addColumn<bool>("others");  // cut, copy and delete
    QTest::newRow("empty clipboard, no selection") << "" << 0 << false << false;
    QTest::newRow("text on the clipboard and a selection") << "x" << 2 << true << true;
    QTest::newRow("a selection, empty clipboard") << "" << 2 << false << true;
}

// Puts a selection and a scripted clipboard in place, then opens the Edit menu and reads which
// entries it left enabled.
void NotepadEditingTest::editMenuEnablesWhatCanAct()
{
    QFETCH(QString, clipboard);
    QFETCH(int, selected);
    QFETCH(bool, paste);
    QFETCH(bool, others);
    NotepadFixture f;
    f.notepad.setText(QStringLiteral("abcdef"));
    select(f.w(), 1, selected);
    f.rt.clipboard = clipboard;
    // Opening the menu runs its click before the entries show.
    auto* menu = f.w().mnuPrEdit.action()->menu();
    // popup() returns at once, where exec() would wait for a choice, so the entries can be read
    // while the menu is open.
    menu->popup(QPoint());
    QCOMPARE(f.w().mnuEPaste.enabled(), paste);
    QCOMPARE(f.w().mnuECut.enabled(), others);
    QCOMPARE(f.w().mnuECopy.enabled(), others);
    QCOMPARE(f.w().mnuDell.enabled(), others);
    menu->hide();
}

// Each row names an action, the selection it works on, and the text, clipboard, changed flag and
// count of clipboard clears expected afterwards. Cut and copy clear the clipboard once; paste and
// delete leave it alone.
void NotepadEditingTest::editCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("clears");
    // The box holds "ab\r\ncdef" with "old" on the clipboard.
    QTest::newRow("cut") << "mnuECut" << 4 << 2 << "ab\r\ncf"
                         << "de" << true << 1;
    // From position 1, three characters are "b", the line end and "c": the clipboard gets the line
    // end as CR LF, and "a" joins "def".
    QTest::newRow("cut across a line end") << "mnuECut" << 1 << 3 << "adef"
                                           << "b\r\nc" << true << 1;
    QTest::newRow("copy") << "mnuECopy" << 4 << 2 << "ab\r\ncdef"
                          << "de" << false << 1;
    QTest::newRow("paste over a selection") << "mnuEPaste" << 4 << 2 << "ab\r\ncoldf"
                                            << "old" << true << 0;
    QTest::newRow("paste at the caret") << "mnuEPaste" << 1 << 0 << "aoldb\r\ncdef"
                                        << "old" << true << 0;
    QTest::newRow("delete") << "mnuDell" << 4 << 2 << "ab\r\ncf"
                            << "old" << true << 0;
}

void NotepadEditingTest::editCommands()
{
    QFETCH(QString, command);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QFETCH(bool, changed);
    QFETCH(int, clears);
    NotepadFixture f;
    f.notepad.setText(QStringLiteral("ab\r\ncdef"));
    // Reset after setText, so that the flag checked at the end tells of the command alone.
    f.notepad.document().Changed = false;
    f.rt.clipboard = QStringLiteral("old");
    select(f.w(), start, count);
    // The row's command is the action's object name; a misspelt one would give a null pointer
    // here.
    auto* action = f.w().findChild<QAction*>(command);
    // The menu is not opened in this test, so nothing has enabled its entries for the selection,
    // and a disabled action ignores trigger().
    action->setEnabled(true);
    action->trigger();
    QCOMPARE(f.notepad.text(), text);
    QCOMPARE(f.rt.clipboard, clipboard);
    QCOMPARE(f.notepad.document().Changed, changed);
    // Counted apart from the contents, since a clear followed by the same text would not show in
    // the comparison above.
    QCOMPARE(f.rt.clipboardClears, clears);
}

void NotepadEditingTest::pasteFromAnEmptyClipboard_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+V") << "ctrl+v";
    QTest::newRow("Shift+Insert") << "shift+insert";
    QTest::newRow("middle click") << "middle";
    QTest::newRow("a drop of nothing") << "drop";
    QTest::newRow("Paste from the edit menu") << "menu";
}

// The text box's own ways of pasting read the system clipboard, which holds no data at all
// (not even an empty text): the text stays as it was and the program goes on.
void NotepadEditingTest::pasteFromAnEmptyClipboard()
{
    QFETCH(QString, way);
    NotepadFixture f;
    // The clipboard takes ownership of the new object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    // Makes sure that the platform's clipboard really offers no format, without which the rows
    // would not test the case they are named for.
    QVERIFY(QGuiApplication::clipboard()->mimeData()->formats().isEmpty());
    f.notepad.setText(QStringLiteral("текст"));
    QPlainTextEdit* edit = f.w().Text1.edit();
    edit->setFocus();
    if (way == QStringLiteral("ctrl+v")) {
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QStringLiteral("shift+insert")) {
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == QStringLiteral("middle")) {
        // Mouse and drop events go to the viewport, which covers the text area of the box; keys go
        // to the box itself, which has the focus.
        QTest::mouseClick(edit->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    } else if (way == QStringLiteral("drop")) {
        // The events keep only a pointer to this data, so it has to outlive both of them.
        QMimeData nothing;
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &nothing, Qt::LeftButton, {});
        QCoreApplication::sendEvent(edit->viewport(), &enter);
        // The box turns the drag down, yet the drop is sent all the same, to show that even then
        // the text is kept.
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &nothing, Qt::LeftButton, {});
        QCoreApplication::sendEvent(edit->viewport(), &drop);
    } else {
        f.w().mnuEPaste.action()->trigger();
    }
    QCOMPARE(f.notepad.text(), QStringLiteral("текст"));
}

// Each replacement of the whole text lets go of the texts replaced before it, so that the
// memory stays bounded however many replacements there are; Ctrl+Z still brings back the
// text that the last one took away, after what was typed since, and Ctrl+Y goes forward again.
void NotepadEditingTest::undoBringsBackOnlyTheLastReplacedText()
{
    NotepadFixture f;
    QPlainTextEdit* edit = f.w().Text1.edit();
    f.notepad.setText(QStringLiteral("first\r\n"));
    QTest::keyClicks(edit, QStringLiteral("typed "));
    f.notepad.setText(QStringLiteral("second\r\n"));
    QTest::keyClicks(edit, QStringLiteral("more "));
    // Read back instead of spelled out, so that the test does not depend on where setText leaves
    // the caret for the typing.
    const QString beforeLast = f.notepad.text();
    f.notepad.setText(QStringLiteral("third\r\n"));
    QTest::keyClicks(edit, QStringLiteral("x"));
    const QString typedLast = f.notepad.text();

    // Presses Ctrl with the key the given number of times, one undo or redo step for each press.
    const auto keys = [&](Qt::Key key, int times) {
        for (int k = 0; k < times; ++k)
            QTest::keyClick(edit, key, Qt::ControlModifier);
    };
    // The first step takes back the typed "x", the second the replacement by "third".
    keys(Qt::Key_Z, 1);
    QCOMPARE(f.notepad.text(), QStringLiteral("third\r\n"));
    keys(Qt::Key_Z, 1);
    QCOMPARE(f.notepad.text(), beforeLast);
    // The history ends here: neither the typed "more " nor the replacement by "second" can be
    // undone, so one more Ctrl+Z changes nothing.
    QVERIFY(!edit->document()->isUndoAvailable());
    keys(Qt::Key_Z, 1);
    QCOMPARE(f.notepad.text(), beforeLast);
    // Two steps forward are the replacement and then the "x"; two steps back show that going
    // forward did not lengthen or lose the history.
    keys(Qt::Key_Y, 2);
    QCOMPARE(f.notepad.text(), typedLast);
    keys(Qt::Key_Z, 2);
    QCOMPARE(f.notepad.text(), beforeLast);
}

// Bytes are those of the saved UTF-8 file, with each line end written as CR LF; line lengths are
// in UTF-16 units and leave the line end out.
void NotepadEditingTest::savedSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("lineEnds");
    QTest::addColumn<QList<qint64>>("lines");  // the longest, the first, the last
    using Lines = QList<qint64>;
    QTest::newRow("ASCII") << "abc" << qint64(3) << qint64(0) << Lines{3, 3, 3};
    QTest::newRow("Cyrillic, two bytes each") << "жук" << qint64(6) << qint64(0) << Lines{3, 3, 3};
    QTest::newRow("a sign of three bytes") << "€" << qint64(3) << qint64(0) << Lines{1, 1, 1};
    // One visible sign, but two UTF-16 units, so its line has length 2.
    QTest::newRow("a surrogate pair, four bytes") << "😀" << qint64(4) << qint64(0) << Lines{2, 2, 2};
    QTest::newRow("CR LF, one line end") << "a\r\nbc" << qint64(5) << qint64(1) << Lines{2, 1, 2};
    // Six letters and two line ends of two bytes each make 10 bytes; the lines are 2, 3 and 1
    // long.
    QTest::newRow("lone CR and LF, written as CR LF") << "ab\rcde\nf" << qint64(10) << qint64(2) << Lines{3, 2, 1};
    // Counted as a line end of two bytes, not as the three bytes the separator has in UTF-8: 1 + 2
    // + 1 = 4.
    QTest::newRow("a paragraph separator") << "a\u2029b" << qint64(4) << qint64(1) << Lines{1, 1, 1};
    // The line end opens an empty last line, hence the final 0, and adds two bytes to the three
    // letters.
    QTest::newRow("ending with a line end") << "abc\n" << qint64(5) << qint64(1) << Lines{3, 3, 0};
}

void NotepadEditingTest::savedSize()
{
    QFETCH(QString, text);
    QFETCH(qint64, bytes);
    QFETCH(qint64, lineEnds);
    QFETCH(QList<qint64>, lines);
    const SavedSize size = savedSizeOf(text);
    QCOMPARE(size.bytes, bytes);
    QCOMPARE(size.lineEnds, lineEnds);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its own arguments.
    QCOMPARE((QList<qint64>{size.longestLine, size.firstLine, size.lastLine}), lines);
}

// Rows come in pairs around each limit: the largest paste that fits and the smallest that does
// not. Rows that name only bytes and line ends leave the line lengths at zero, so that one limit
// is tested at a time.
void NotepadEditingTest::pasteLimits_data()
{
    QTest::addColumn<SavedSize>("text");
    QTest::addColumn<SavedSize>("pasted");
    QTest::addColumn<LineAround>("around");
    QTest::addColumn<int>("beyond");  // -1: fits
    // The failures are held as int so that one column can also carry -1 for a paste that fits.
    const int fits = -1, tooLarge = int(OpenFailure::TooLarge), tooManyLines = int(OpenFailure::TooManyLines),
              lineTooLong = int(OpenFailure::LineTooLong);
    // A save adds one line end, two bytes, which makes the last line one.
    const qint64 mostBytes = kLargestNotepadFile - 2, mostLineEnds = kMostNotepadLines - 1;
    const qint64 longest = kLongestNotepadLine;
    // A single line of one-byte characters: as many bytes as characters, no line end, and the same
    // line as longest, first and last.
    const auto line = [](qint64 length) { return SavedSize{length, 0, length, length, length}; };
    // Three lines, the middle one of the given length, the others of 10.
    const auto lines = [](qint64 middle) { return SavedSize{middle + 24, 2, std::max<qint64>(middle, 10), 10, 10}; };
    // 100 bytes in the box and mostBytes - 100 pasted come to exactly mostBytes; the next row
    // pastes one more.
    QTest::newRow("bytes up to the limit")
        << SavedSize{100, 0} << SavedSize{mostBytes - 100, 0} << LineAround{} << fits;
    QTest::newRow("one byte over") << SavedSize{100, 0} << SavedSize{mostBytes - 99, 0} << LineAround{} << tooLarge;
    // 5 line ends and mostLineEnds - 5 more reach the limit exactly; with mostLineEnds - 4 the
    // next row passes it by one.
    QTest::newRow("lines up to the limit")
        << SavedSize{10, 5} << SavedSize{10, mostLineEnds - 5} << LineAround{} << fits;
    QTest::newRow("one line over") << SavedSize{10, 5} << SavedSize{10, mostLineEnds - 4} << LineAround{}
                                   << tooManyLines;
    // With 4 characters before the caret and 6 after, the joined line is 4 + (longest - 10) + 6 =
    // longest. The next row's paste is one longer and is refused.
    QTest::newRow("a line up to the limit") << line(10) << line(longest - 10) << LineAround{4, 6} << fits;
    QTest::newRow("a line one over with what stands before and after it")
        << line(10) << line(longest - 9) << LineAround{4, 6} << lineTooLong;
    // Only the first pasted line meets the 6 characters before the caret: 6 + longest - 5 =
    // longest + 1. The last line ends at 5 + 4 = 9.
    QTest::newRow("the pasted first line joins what stands before")
        << line(10) << SavedSize{longest + 10, 1, longest - 5, longest - 5, 5} << LineAround{6, 4} << lineTooLong;
    // The mirror case: the last pasted line meets the 6 characters after the caret, longest - 5 +
    // 6 = longest + 1, while the first comes to 4 + 5 = 9.
    QTest::newRow("the pasted last line joins what stands after")
        << line(10) << SavedSize{longest + 10, 1, longest - 5, 5, longest - 5} << LineAround{4, 6} << lineTooLong;
    // A middle line touches nothing around the caret, so it may be as long as the limit; the ends
    // grow to 4 + 10 and 10 + 6 only.
    QTest::newRow("a long middle line, short ends") << line(10) << lines(longest) << LineAround{4, 6} << fits;
    QTest::newRow("a middle line one over") << line(10) << lines(longest + 1) << LineAround{} << lineTooLong;
}

// The text after the paste, as a save writes it, is within what the open takes.
void NotepadEditingTest::pasteLimits()
{
    QFETCH(SavedSize, text);
    QFETCH(SavedSize, pasted);
    QFETCH(LineAround, around);
    QFETCH(int, beyond);
    // The empty second argument means that the paste replaces nothing; an empty result means that
    // it fits.
    const std::optional<OpenFailure> result = pasteBeyondLimits(text, {}, pasted, around);
    QCOMPARE(result ? int(*result) : -1, beyond);
    // What the paste replaces is taken off the text's size.
    if (beyond != int(OpenFailure::LineTooLong))
        QVERIFY(!pasteBeyondLimits(text, pasted, pasted, around));
}

// Each way of pasting is tried with too many line ends; the other limits take one way each. The
// notices are spelled out in full, so a change of their wording has to be made here too.
void NotepadEditingTest::pasteBeyondTheLimitsGoesNotIn_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("refusal");  // empty: it goes in
    const QString limits =
        QStringLiteral("Блокнот открывает файлы до 128 МБ (в UTF-8, как он их сохраняет) и до 3 млн строк.");
    const QString tooManyLines = QStringLiteral("Текст не вставлен\nВ тексте стало бы слишком много строк: ") + limits;
    // One line end more than the text may hold before a save adds its own. Written as CR LF they
    // take about 6 MB, far from the size limit, so only the line count can refuse them.
    const QString manyLines(kMostNotepadLines, u'\n');
    QTest::newRow("3 million line ends from the edit menu") << "menu" << manyLines << tooManyLines;
    QTest::newRow("3 million line ends with Ctrl+V") << "ctrl+v" << manyLines << tooManyLines;
    QTest::newRow("3 million line ends dropped") << "drop" << manyLines << tooManyLines;
    // Half the limit in letters of two bytes fills it exactly, and the "ab" already there goes
    // over it. This is also one far too long line, so the row fixes that the size is reported
    // first.
    QTest::newRow("128 MB from the edit menu")
        << "menu" << QString(kLargestNotepadFile / 2, u'ж')
        << QStringLiteral("Текст не вставлен\nТекст стал бы слишком большим: ") + limits;
    // The text is "ab" with the cursor between the two letters, which the line joins.
    QTest::newRow("a line of 1 million characters with the text around it, with Ctrl+V")
        << "ctrl+v" << QString(kLongestNotepadLine - 1, u'ж')
        << QStringLiteral("Текст не вставлен\nВ тексте появилась бы строка длиннее 1 млн знаков: блокнот "
                          "показывает строки только до этой длины.");
    QTest::newRow("a few lines with Ctrl+V") << "ctrl+v" << QStringLiteral("1, 2\n3, 4\n") << QString();
    QTest::newRow("a few lines from the edit menu") << "menu" << QStringLiteral("1, 2\n3, 4\n") << QString();
}

// A paste that the text could not be saved and opened again with is refused whole, with the
// open's limits; the text and its changed flag stay as they were.
void NotepadEditingTest::pasteBeyondTheLimitsGoesNotIn()
{
    QFETCH(QString, way);
    QFETCH(QString, pasted);
    QFETCH(QString, refusal);
    NotepadFixture f;
    // Leaves the document unchanged and the list of notices empty, which the checks at the end
    // count on.
    f.saveAs(QStringLiteral("ab"), QStringLiteral("t.txt"));
    QPlainTextEdit* edit = f.w().Text1.edit();
    // The caret stands between "a" and "b", so a pasted single line gains two characters:
    // kLongestNotepadLine - 1 + 2 is one over the limit.
    select(f.w(), 1, 0);
    edit->setFocus();
    if (way == QStringLiteral("menu")) {
        // The menu command reads the scripted clipboard, whereas Ctrl+V goes through the system
        // one, so each way fills its own.
        f.rt.clipboard = pasted;
        f.w().mnuEPaste.action()->trigger();
    } else if (way == QStringLiteral("ctrl+v")) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        QMimeData dropped;
        dropped.setText(pasted);
        // The caret's place in viewport coordinates, so that the drop aims at the same spot as the
        // other two ways.
        const QPointF at = edit->cursorRect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QCoreApplication::sendEvent(edit->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QCoreApplication::sendEvent(edit->viewport(), &drop);
    }
    if (refusal.isEmpty()) {
        // The pasted LF line ends come back as CR LF, and the last one puts "b" on a line of its
        // own.
        QCOMPARE(f.notepad.text(), QStringLiteral("a1, 2\r\n3, 4\r\nb"));
        QVERIFY(f.rt.shown.isEmpty());
        QVERIFY(f.notepad.document().Changed);
        return;
    }
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, refusal);
    QCOMPARE(f.rt.shown[0].style, msg::OkOnly);
    QCOMPARE(f.notepad.text(), QStringLiteral("ab"));
    QVERIFY(!f.notepad.document().Changed);
}

void NotepadEditingTest::font_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("OK applies the chosen font") << true;
    QTest::newRow("cancel changes nothing") << false;
}

// Runs the font command with a scripted answer or none, then checks what the dialog was opened
// with and what the box took over.
void NotepadEditingTest::font()
{
    QFETCH(bool, chosen);
    NotepadFixture f;
    f.notepad.setText(QStringLiteral("текст"));
    f.notepad.document().Changed = false;
    QFont answer(QStringLiteral("DejaVu Serif"), 20, QFont::Bold, true);
    answer.setUnderline(true);
    answer.setStrikeOut(true);
    // With no answer set, the scripted dialog counts as cancelled.
    if (chosen)
        f.rt.fontAnswer = answer;
    f.w().Font.action()->trigger();

    QCOMPARE(f.rt.fontDialogs.size(), 1);
    // Opened at the face the box shows, which "Arial" stands for and the dialog lists.
    const QFontInfo shown(QFont(QStringLiteral("Arial"), 12));
    QCOMPARE(f.rt.fontDialogs[0].family(), shown.family());
    QVERIFY(QFontDatabase::families().contains(shown.family()));
    QCOMPARE(f.rt.fontDialogs[0].pointSizeF(), 12.0);
    QVERIFY(!f.rt.fontDialogs[0].bold() && !f.rt.fontDialogs[0].italic());
    // After a cancel the box still names "Arial", the font asked for, even where another face is
    // shown in its place.
    QCOMPARE(f.w().Text1.fontName(), chosen ? QStringLiteral("DejaVu Serif") : QStringLiteral("Arial"));
    QCOMPARE(f.w().Text1.fontSize(), chosen ? 20.0f : 12.0f);
    QCOMPARE(f.w().Text1.fontBold(), chosen);
    QCOMPARE(f.w().Text1.fontItalic(), chosen);
    const QFont applied = f.w().Text1.edit()->font();
    // Only family, size, bold and italic are taken from the answer; its underline and strike-out
    // are dropped.
    QVERIFY(!applied.underline() && !applied.strikeOut());
    // The font is not part of the saved text, so choosing one leaves the document unchanged.
    QVERIFY(!f.notepad.document().Changed);
    QVERIFY(f.rt.shown.isEmpty());
}

// The box is the outer size less 100 twips in width and 800 in height, then no larger than the
// room and no smaller than zero.
void NotepadEditingTest::fitting_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("fitted");
    QTest::newRow("margins inside the room") << QSize(3500, 10300) << QSize(3435, 9600) << QSize(3400, 9500);
    // The width 3465 - 100 = 3365 is inside the room, but the height 10400 - 800 = 9600 is cut to
    // 9300.
    QTest::newRow("thin frame: held to the room") << QSize(3465, 10400) << QSize(3435, 9300) << QSize(3365, 9300);
    // 90 - 100 and 700 - 800 are both negative and become 0.
    QTest::newRow("smaller than the margins: zero") << QSize(90, 700) << QSize(60, 0) << QSize(0, 0);
}

void NotepadEditingTest::fitting()
{
    QFETCH(QSize, outer);
    QFETCH(QSize, room);
    QFETCH(QSize, fitted);
    QCOMPARE(fittedTextBoxSize(outer, room), fitted);
}

void NotepadEditingTest::textBoxFollowsTheWindow_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<QSize>("size");  // for a window that is not maximised
    QTest::addColumn<bool>("fits");   // false: smaller than the margins, the box has no size
    QTest::newRow("maximised") << true << QSize() << true;
    QTest::newRow("wide and low") << false << QSize(700, 300) << true;
    QTest::newRow("tiny") << false << QSize(1, 1) << false;
}

// Resizes a real window and compares the box's handle, in twips, with the window's outer size.
void NotepadEditingTest::textBoxFollowsTheWindow()
{
    QFETCH(bool, maximized);
    QFETCH(QSize, size);
    QFETCH(bool, fits);
    NotepadFixture f;
    frmMEdit& w = f.w();
    if (maximized)
        w.showMaximized();
    else
        w.resize(size);
    // Lets the resize reach the window and its layout before anything is measured.
    QCoreApplication::processEvents();
    // The margins are taken off the outer size, frame and title bar included, so size() would not
    // do here.
    const QSize outer = w.frameGeometry().size();
    if (maximized)
        QCOMPARE(outer, w.screen()->availableGeometry().size());
    QCOMPARE(QPoint(w.Text1.left(), w.Text1.top()), QPoint(0, 0));
    // At 15 twips a pixel, a frame 700 pixels wide gives 10500 - 100 = 10400.
    QCOMPARE(w.Text1.width(), fits ? twips::fromPixels(outer.width()) - 100 : 0);
    QCOMPARE(w.Text1.height(), fits ? twips::fromPixels(outer.height()) - 800 : 0);
    // Checked in pixels as well: the box has to end inside the area left below the menu bar, so
    // that its lower edge is not cut off.
    QVERIFY(w.Text1.edit()->geometry().bottom() < w.height() - w.menuBar()->height());
    QVERIFY(w.Text1.edit()->geometry().right() < w.width());
}

QTEST_MAIN(NotepadEditingTest)
#include "test_notepad_editing.moc"
