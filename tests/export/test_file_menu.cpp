// SPDX-License-Identifier: GPL-3.0-or-later
// The export of the variants into the notepad and the main window's «Файл» menu: the text,
// the titles, the save notice, the notepad's own entry, and leaving the program.
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "export/export_text.h"
#include "export/file_menu.h"
#include "notepad/notepad.h"
#include "support/bare_form.h"
#include "support/lotteries.h"

class FileMenuTest : public QObject {
    Q_OBJECT
private slots:
    void exportTextHasTwentyLines();
    void pasPutsTheStoredLinesIntoTheNotepad();
    void titleOfEachLottery_data();
    void titleOfEachLottery();
    void saveWithAnEmptyListTellsSo();
    void everyExportGivesTheKeysBack_data();
    void everyExportGivesTheKeysBack();
    void openShowsAnEmptyNotepad();
    void exitWithNothingToLoseEndsAtOnce();
    void exitAsksWhenEitherHoldsText_data();
    void exitAsksWhenEitherHoldsText();
    void exitYesAsksTheNotepadToSaveItsChangedText();
    void sessionEndAsksAsExitDoes_data();
    void sessionEndAsksAsExitDoes();
    void exitYesWhenTheClosingSaveDoesNotHappen_data();
    void exitYesWhenTheClosingSaveDoesNotHappen();
    void replacedTextComesBackWithUndo_data();
    void replacedTextComesBackWithUndo();
    void eitherSideMayGoFirst();
};

namespace {

// The draw and the list on a bare window, with the real notepad and file menu.
struct ExportFixture {
    CoreFixture core;
    ScriptedRuntime& rt = core.rt;
    Form1Module& m = core.m;
    Notepad notepad{rt};
    FileMenu menu{FileMenuView::of(m), rt, notepad, core.outcalls};

    // The main window shows, as it does when the user picks a menu entry.
    void bareShow() { core.bare.window.show(); }
};

}  // namespace

void FileMenuTest::exportTextHasTwentyLines()
{
    std::array<QString, kVariantSlots> lines;
    lines[0] = QStringLiteral("1, 2, 3, 4, 5, 6");
    lines[1] = QStringLiteral("7, 8, 9, 10, 11, 12");
    lines[2] = QStringLiteral("13, 14, 15, 16, 17, 18");
    const QString text =
        exportText(QStringLiteral("Sportloto 6 x 45"), lines, QStringLiteral("21.12.2024"), QStringLiteral("9:05:07"));
    QCOMPARE(text.count(QStringLiteral("\r\n")), 19);
    QVERIFY(!text.endsWith(QStringLiteral("\r\n")));
    QCOMPARE(text, QStringLiteral("Sportloto 6 x 45\r\n1, 2, 3, 4, 5, 6\r\n7, 8, 9, 10, 11, 12\r\n"
                                  "13, 14, 15, 16, 17, 18\r\n")
                       + QString(QStringLiteral("\r\n")).repeated(15) + QStringLiteral("Data21.12.20249:05:07"));
}

// The lines come from the stored list, not from the boxes a user may have edited; the old
// notepad text goes without a question, and the document keeps its file and caption.
void FileMenuTest::pasPutsTheStoredLinesIntoTheNotepad()
{
    ExportFixture f;
    f.core.runDraw();
    f.core.runDraw();
    const QString first = f.m.state.VariantLines[0];
    f.m.Text(0).setText(QStringLiteral("edited by hand"));
    f.notepad.Show();
    f.notepad.setText(QStringLiteral("unsaved words"));
    f.notepad.document().FileName = QStringLiteral("/tmp/variants.txt");
    const QString caption = f.notepad.window()->windowTitle();
    f.rt.shown.clear();

    f.menu.Pas();
    const QStringList lines = f.notepad.text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 20);
    QCOMPARE(lines[0], QStringLiteral("Sportloto 6 x 45"));
    QCOMPARE(lines[1], first);
    QCOMPARE(lines[2], f.m.state.VariantLines[1]);
    QVERIFY(lines[3].isEmpty());
    QCOMPARE(lines[19], QStringLiteral("Data21.12.20249:05:07"));
    QVERIFY(f.rt.shown.isEmpty());
    QVERIFY(f.notepad.document().Changed);
    QCOMPARE(f.notepad.document().FileName, QStringLiteral("/tmp/variants.txt"));
    QCOMPARE(f.notepad.window()->windowTitle(), caption);
}

void FileMenuTest::titleOfEachLottery_data()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::addColumn<QString>("pasOrSave");
    QTest::addColumn<QString>("exit");
    QTest::newRow("5 из 36") << Lottery::FiveOf36 << "Sportloto 5 x 36"
                             << "Sportoto 5 x 36";
    QTest::newRow("6 из 45") << Lottery::SixOf45 << "Sportloto 6 x 45"
                             << "Sportoto 6 x 45";
    QTest::newRow("EuroMillions") << Lottery::EuroMillions << "EuroMillions"
                                  << "EuroMillions";
    QTest::newRow("EuroJackpot") << Lottery::EuroJackpot << "EuroJackpot"
                                 << "EuroJackpot";
    QTest::newRow("PowerBall") << Lottery::PowerBall << "PowerBall"
                               << "PowerBall";
    QTest::newRow("MegaMillions") << Lottery::MegaMillions << "MegaMillions"
                                  << "MegaMillions";
}

// Pas, Save and Exit (answered No) each head the text with the lottery's title; a window
// that none of the tests recognises keeps the title chosen last.
void FileMenuTest::titleOfEachLottery()
{
    QFETCH(Lottery, lottery);
    QFETCH(QString, pasOrSave);
    QFETCH(QString, exit);
    ExportFixture f;
    f.core.showLottery(lottery);
    f.core.runDraw();
    const auto firstLine = [&] { return f.notepad.text().section(QStringLiteral("\r\n"), 0, 0); };
    f.menu.Pas();
    QCOMPARE(firstLine(), pasOrSave);
    f.menu.Save_Click();
    QCOMPARE(firstLine(), pasOrSave);
    f.rt.answers = {msg::No};
    f.menu.Exit_Click();
    QCOMPARE(firstLine(), exit);
    QCOMPARE(f.m.state.LotteryTitle, exit);

    for (int k = 1; k <= 5; ++k)
        f.m.Image(k).setVisible(false);
    f.m.Image11.setVisible(false);
    f.m.Text19.setText(QStringLiteral("Лото"));
    f.menu.Pas();
    QCOMPARE(firstLine(), exit);
}

void FileMenuTest::saveWithAnEmptyListTellsSo()
{
    ExportFixture f;
    f.m.state.VariantLines[0] = QStringLiteral("1, 2, 3, 4, 5, 6");  // only the box counts
    f.menu.Save_Click();
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Вариантов для сохранения нет."));
    QCOMPARE(f.rt.shown[0].style, msg::OkOnly);
    QVERIFY(f.rt.shown[0].title.isEmpty());
    QCOMPARE(f.m.state.MainTop, qint16(msg::Ok));
    QVERIFY(!f.notepad.isOpen());
}

void FileMenuTest::everyExportGivesTheKeysBack_data()
{
    QTest::addColumn<QString>("producer");
    QTest::addColumn<bool>("notepadOpen");
    QTest::newRow("Pas, a new notepad") << "Pas" << false;
    QTest::newRow("Pas, the notepad open") << "Pas" << true;
    QTest::newRow("«Сохранить варианты»") << "Save" << false;
    QTest::newRow("«Выход», «Нет»") << "Exit" << true;
}

// Each export ends by handing the keys back to the start button (Fokus), with the export's
// text already in the notepad: Enter then starts the next draw, not a line in the text.
void FileMenuTest::everyExportGivesTheKeysBack()
{
    QFETCH(QString, producer);
    QFETCH(bool, notepadOpen);
    ExportFixture f;
    f.bareShow();
    f.core.runDraw();
    if (notepadOpen)
        f.notepad.Show();
    f.core.outcalls.calls.clear();
    QString textAtFokus;
    f.core.outcalls.onCall = [&] { textAtFokus = f.notepad.text(); };
    f.rt.answers = {msg::No};
    if (producer == u"Pas")
        f.menu.Pas();
    else if (producer == u"Save")
        f.menu.Save_Click();
    else
        f.menu.Exit_Click();
    QCOMPARE(f.core.outcalls.calls, QStringList{QStringLiteral("Fokus (listed)")});
    QVERIFY(textAtFokus.startsWith(QStringLiteral("Sportloto 6 x 45\r\n"))
            || textAtFokus.startsWith(QStringLiteral("Sportoto 6 x 45\r\n")));
    QVERIFY(textAtFokus.contains(f.m.state.VariantLines[0]));
    QVERIFY(f.notepad.window()->isVisible());
}

void FileMenuTest::openShowsAnEmptyNotepad()
{
    ExportFixture f;
    f.menu.Open_Click();
    QVERIFY(f.notepad.isOpen());
    QVERIFY(f.notepad.text().isEmpty());
    f.notepad.setText(QStringLiteral("unsaved words"));
    f.menu.Open_Click();
    QVERIFY(f.notepad.text().isEmpty());
    QVERIFY(f.rt.shown.isEmpty());
}

void FileMenuTest::exitWithNothingToLoseEndsAtOnce()
{
    ExportFixture f;
    f.menu.Exit_Click();
    QCOMPARE(f.rt.endCalls, 1);
    QVERIFY(f.rt.shown.isEmpty());

    ExportFixture open;
    open.menu.Open_Click();
    open.menu.Exit_Click();
    QCOMPARE(open.rt.endCalls, 1);
    QVERIFY(open.rt.shown.isEmpty());
}

void FileMenuTest::exitAsksWhenEitherHoldsText_data()
{
    QTest::addColumn<bool>("variants");
    QTest::addColumn<bool>("notepadText");
    QTest::addColumn<msg::Answer>("answer");
    for (bool variants : {false, true}) {
        for (bool notepadText : {false, true}) {
            if (!variants && !notepadText)
                continue;
            for (msg::Answer answer : {msg::Yes, msg::No})
                QTest::addRow("%s%s, %s", variants ? "variants" : "", notepadText ? " notepad text" : "",
                              answer == msg::Yes ? "yes" : "no")
                    << variants << notepadText << answer;
        }
    }
}

// Yes closes the main window, then the notepad, and ends; No exports and stays.
void FileMenuTest::exitAsksWhenEitherHoldsText()
{
    QFETCH(bool, variants);
    QFETCH(bool, notepadText);
    QFETCH(msg::Answer, answer);
    ExportFixture f;
    f.bareShow();
    if (variants)
        f.core.runDraw();
    if (notepadText) {
        f.menu.Open_Click();
        f.notepad.setText(QStringLiteral("saved words"));
        f.notepad.document().Changed = false;
    }
    f.rt.answers = {answer};
    f.menu.Exit_Click();
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Закрытие программы.\r\nВы хотите продолжить?"));
    QCOMPARE(f.rt.shown[0].style, msg::YesNoQuestion);
    QCOMPARE(f.m.state.MainTop, qint16(answer));
    if (answer == msg::Yes) {
        QCOMPARE(f.rt.endCalls, 1);
        QVERIFY(!f.m.window.visible());
        QVERIFY(!f.notepad.isOpen());
        return;
    }
    QCOMPARE(f.rt.endCalls, 0);
    QVERIFY(f.m.window.visible());
    const QStringList lines = f.notepad.text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 20);
    QCOMPARE(lines[0], QStringLiteral("Sportoto 6 x 45"));
    QCOMPARE(lines[1].isEmpty(), !variants);
    QVERIFY(!f.m.Text(0).text().isEmpty() || !variants);
}

// The main window goes first; then the notepad asks about its changed text, Yes saves it,
// and the program ends.
void FileMenuTest::exitYesAsksTheNotepadToSaveItsChangedText()
{
    ExportFixture f;
    f.bareShow();
    QTemporaryDir dir;
    f.core.runDraw();
    f.menu.Pas();
    bool mainWindowGone = false;
    f.rt.onShow = [&](const ScriptedRuntime::Shown& shown) {
        if (shown.prompt == u"Сохранить текстовый файл?")
            mainWindowGone = !f.m.window.visible();
    };
    f.rt.fileAnswers = {dir.filePath(QStringLiteral("variants.txt"))};
    f.rt.answers = {msg::Yes, msg::Yes};
    f.menu.Exit_Click();
    QCOMPARE(f.rt.shown.size(), 3);
    QCOMPARE(f.rt.shown[1].prompt, QStringLiteral("Сохранить текстовый файл?"));
    QCOMPARE(f.rt.shown[1].title, QStringLiteral("Вопрос"));
    QCOMPARE(f.rt.shown[1].style, msg::YesNoWarning);
    QCOMPARE(f.rt.shown[2].prompt, QStringLiteral("Файл сохранен"));
    QVERIFY(mainWindowGone);
    QVERIFY(!f.notepad.isOpen());
    QCOMPARE(f.rt.endCalls, 1);
    QFile saved(dir.filePath(QStringLiteral("variants.txt")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("Sportloto 6 x 45\r\n"));
}

void FileMenuTest::exitYesWhenTheClosingSaveDoesNotHappen_data()
{
    QTest::addColumn<QString>("saveAs");  // the save dialog's answer
    QTest::newRow("the save fails") << "/proc/version/variants.txt";
    QTest::newRow("the save dialog is cancelled") << "";
}

// When the closing save fails or its dialog is cancelled the notepad stays open with its
// text, its questions standing over it; the program ends only once the user closes it.
void FileMenuTest::exitYesWhenTheClosingSaveDoesNotHappen()
{
    QFETCH(QString, saveAs);
    ExportFixture f;
    f.bareShow();
    f.core.runDraw();
    f.menu.Pas();
    f.rt.fileAnswers = {saveAs};
    f.rt.answers = {msg::Yes, msg::Yes};
    f.menu.Exit_Click();
    QVERIFY(f.notepad.isOpen());
    QVERIFY(f.notepad.text().startsWith(QStringLiteral("Sportloto 6 x 45")));
    QVERIFY(f.notepad.document().Changed);
    QCOMPARE(f.rt.endCalls, 0);
    QCOMPARE(f.rt.shown[1].prompt, QStringLiteral("Сохранить текстовый файл?"));
    QCOMPARE(f.rt.shown[1].owner, f.notepad.window());
    QCOMPARE(f.rt.shown[0].owner, nullptr);  // the main window's own question
    f.rt.answers = {msg::No};
    QVERIFY(f.notepad.Unload());
    QCOMPARE(f.rt.endCalls, 1);
}

void FileMenuTest::sessionEndAsksAsExitDoes_data()
{
    QTest::addColumn<bool>("variants");
    QTest::addColumn<msg::Answer>("answer");
    QTest::addColumn<bool>("mayEnd");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("ends");
    // With nothing to lose the session ends the program; it need not end itself.
    QTest::newRow("nothing to lose") << false << msg::No << true << 0 << 0;
    QTest::newRow("variants, yes") << true << msg::Yes << true << 1 << 1;
    QTest::newRow("variants, no: the logout is cancelled") << true << msg::No << false << 1 << 0;
}

// Logging out with work to lose asks «Закрытие программы.» as «Выход» does: Yes ends the
// program, No exports the variants and keeps it, cancelling the logout.
void FileMenuTest::sessionEndAsksAsExitDoes()
{
    QFETCH(bool, variants);
    QFETCH(msg::Answer, answer);
    QFETCH(bool, mayEnd);
    QFETCH(int, questions);
    QFETCH(int, ends);
    ExportFixture f;
    f.bareShow();
    if (variants)
        f.core.runDraw();
    QCOMPARE(f.menu.hasWorkToLose(), variants);
    f.rt.answers = {answer};
    QCOMPARE(f.menu.Exit_Session(), mayEnd);
    QCOMPARE(f.rt.shown.size(), questions);
    if (questions)
        QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Закрытие программы.\r\nВы хотите продолжить?"));
    QCOMPARE(f.rt.endCalls, ends);
    QCOMPARE(f.notepad.isOpen(), variants && answer == msg::No);
}

void FileMenuTest::replacedTextComesBackWithUndo_data()
{
    QTest::addColumn<QString>("producer");
    QTest::newRow("Pas") << "pas";
    QTest::newRow("Сохранить варианты") << "save";
    QTest::newRow("Выход, No") << "exit";
    QTest::newRow("Открыть Блокнот") << "open";
}

// The export and «Открыть Блокнот» replace what the user typed, as one step that Undo takes
// back; the text is changed either way.
void FileMenuTest::replacedTextComesBackWithUndo()
{
    QFETCH(QString, producer);
    ExportFixture f;
    f.bareShow();
    f.core.runDraw();
    f.menu.Open_Click();
    QPlainTextEdit* edit = f.notepad.window()->Text1.edit();
    QTest::keyClicks(edit, QStringLiteral("typed words"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("second line"));
    const QString typed = f.notepad.text();
    f.rt.answers = {msg::No};
    if (producer == QStringLiteral("pas"))
        f.menu.Pas();
    else if (producer == QStringLiteral("save"))
        f.menu.Save_Click();
    else if (producer == QStringLiteral("exit"))
        f.menu.Exit_Click();
    else
        f.menu.Open_Click();
    QVERIFY(f.notepad.text() != typed);
    QCOMPARE(f.notepad.text().startsWith(QStringLiteral("Sport")), producer != QStringLiteral("open"));
    f.notepad.document().Changed = false;

    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.notepad.text(), typed);
    QVERIFY(f.notepad.document().Changed);
}

// Whichever goes first, the menu or the notepad's window, nothing is left pointing at it.
void FileMenuTest::eitherSideMayGoFirst()
{
    ExportFixture f;
    f.bareShow();
    f.core.runDraw();
    {
        FileMenu menu{FileMenuView::of(f.m), f.rt, f.notepad, f.core.outcalls};
        menu.Pas();
        f.rt.fileAnswers = {QString()};
        f.rt.answers = {msg::Yes, msg::Yes};
        menu.Exit_Click();  // the menu waits for the notepad to close
        QVERIFY(f.notepad.isOpen());
    }
    f.rt.answers = {msg::No};
    QVERIFY(f.notepad.Unload());
    QCOMPARE(f.rt.endCalls, 0);  // the menu that was waiting is gone

    f.menu.Pas();
    delete f.notepad.window();
    QVERIFY(!f.notepad.isOpen());
    QCOMPARE(f.notepad.text(), QString());
    f.menu.Pas();
    QVERIFY(f.notepad.isOpen());
}

QTEST_MAIN(FileMenuTest)
#include "test_file_menu.moc"
