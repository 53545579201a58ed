// SPDX-License-Identifier: GPL-3.0-or-later
// The common dialogs and the clipboard of the runtime the program runs on: real Qt
// dialogs, answered as a person would, modal to the window the user works in.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QFontDatabase>

#include "runtime/font_dialog_start.h"
#include "runtime/qt_runtime.h"

namespace {

// Runs answer on the modal dialog of type Dialog as soon as it is open.
template <typename Dialog, typename Answer>
void whenShown(QObject* context, Answer answer)
{
    // Call this before the function that opens the dialog. That function blocks in the dialog's
    // own event loop, and the zero timer fires inside that loop. The answer is captured by value
    // because whenShown() has returned by then; what the answer itself refers to stays alive,
    // since the test is still waiting in the blocking call.
    QTimer::singleShot(0, context, [answer] {
        // The cast gives null when no modal dialog is open or when it is of another type, so the
        // wrong kind of dialog fails the test.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(dialog);
    });
}

}  // namespace

// Qt Test runs all slots on one object, so the window, the folder and the runtime are shared:
// files made in dir_ and settings made on the runtime's printer last from one test to the next.
// Members are destroyed in reverse order, the runtime first, then the folder and the window.
class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void fileDialogs_data();
    void fileDialogs();
    void fileDialogsStartInTheDocumentsFolder_data();
    void fileDialogsStartInTheDocumentsFolder();
    void printDialog_data();
    void printDialog();
    void fontDialog_data();
    void fontDialog();
    void fontDialogStartsOnAFamilyWithStyles_data();
    void fontDialogStartsOnAFamilyWithStyles();
    void clipboard();

private:
    // The window the user works in, which every dialog must be modal to.
    QWidget owner_;
    QTemporaryDir dir_;
    QtRuntime rt_;
};

// Runs before every test and every data row. The tests give rt_ no dialog parent, yet they expect
// owner_ as the parent of the dialogs, so it has to be shown and made the active window each time.
void QtDialogsTest::init()
{
    owner_.show();
    QApplication::setActiveWindow(&owner_);
}

void QtDialogsTest::fileDialogs_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("fileName");  // in the test's folder unless a pattern
    QTest::addColumn<QString>("folder");    // "test": the test's folder
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("choose");  // the name chosen in the dialog; empty cancels it
    QTest::addColumn<QString>("result");
    QTest::newRow("save: a name without an extension gets .txt") << true << "vars"
                                                                 << "test"
                                                                 << "*.txt"
                                                                 << ""
                                                                 << "vars.txt";
    QTest::newRow("save cancelled") << true << ""
                                    << ""
                                    << "*.txt"
                                    << ""
                                    << "";
    QTest::newRow("open a file") << false << "*.txt"
                                 << "test"
                                 << "Текстовые Файлы (*.txt)"
                                 << "a.txt"
                                 << "a.txt";
    QTest::newRow("open cancelled") << false << "*.txt"
                                    << ""
                                    << "Текстовые Файлы (*.txt)"
                                    << ""
                                    << "";
}

void QtDialogsTest::fileDialogs()
{
    QFETCH(bool, save);
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QFETCH(QString, filter);
    QFETCH(QString, choose);
    QFETCH(QString, result);
    // The row that opens a file picks a.txt, and a dialog for existing files does not accept a
    // name that is not there, so the file is created first.
    QFile existing(dir_.filePath(QStringLiteral("a.txt")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    // A pattern such as *.txt, or an empty name, is passed on as it is, while a plain name gets
    // the test folder in front: vars becomes the full path of vars in dir_.
    const FileDialogRequest request{QStringLiteral("Выбор Файла "),
                                    fileName.contains(u'*') || fileName.isEmpty() ? fileName : dir_.filePath(fileName),
                                    filter, QStringLiteral("txt"), folder == u"test" ? dir_.path() : folder};
    QString seenTitle;
    QStringList seenFilters;
    bool seenSave = false;
    QWidget* seenParent = nullptr;
    // The values seen are only stored here and compared after the dialog has closed, so a mismatch
    // cannot leave the dialog open and the test waiting.
    whenShown<QFileDialog>(this, [&](QFileDialog* dialog) {
        seenTitle = dialog->windowTitle();
        seenFilters = dialog->nameFilters();
        seenSave = dialog->acceptMode() == QFileDialog::AcceptSave;
        seenParent = dialog->parentWidget();
        // A save row is cancelled when no file name is offered, an open row when there is no name
        // to choose. A save row with an offered name but nothing to choose accepts the dialog as
        // it stands, which is how vars comes to be completed with its extension.
        if (save && fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        if (!save && choose.isEmpty()) {
            dialog->reject();
            return;
        }
        if (!choose.isEmpty())
            dialog->selectFile(dir_.filePath(choose));
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so it
        // still runs the file dialog's own version, with its checks and the default extension.
        static_cast<QDialog*>(dialog)->accept();
    });
    const QString chosen = save ? rt_.ShowSave(request) : rt_.ShowOpen(request);
    QCOMPARE(seenTitle, QStringLiteral("Выбор Файла "));
    QCOMPARE(seenFilters, QStringList{filter});
    QCOMPARE(seenSave, save);
    QCOMPARE(seenParent, &owner_);
    // A cancelled dialog answers with an empty string, an accepted one with the full path: vars
    // with the default extension txt comes back as vars.txt in the test folder.
    QCOMPARE(chosen, result.isEmpty() ? QString() : dir_.filePath(result));
}

void QtDialogsTest::fileDialogsStartInTheDocumentsFolder_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("folder");    // "documents": the user's, "test": the test's
    QTest::addColumn<QString>("fileName");  // offered, without a folder
    QTest::addColumn<QString>("startsIn");
    QTest::addColumn<QString>("offered");  // the file the dialog holds, in the folder it starts in
    QTest::newRow("open, no file yet") << false << ""
                                       << "*.txt"
                                       << "documents"
                                       << "";
    QTest::newRow("save, no file yet") << true << ""
                                       << ""
                                       << "documents"
                                       << "";
    QTest::newRow("save, the document's folder") << true << "test"
                                                 << ""
                                                 << "test"
                                                 << "";
    QTest::newRow("save, the file used last") << true << "test"
                                              << "vars.txt"
                                              << "test"
                                              << "vars.txt";
    QTest::newRow("open, the document's folder") << false << "test"
                                                 << "*.txt"
                                                 << "test"
                                                 << "";
    // The name gone is turned into a path inside the temporary home where no such folder is made,
    // so the dialog has to fall back to the documents folder.
    QTest::newRow("open, the document's folder is gone") << false << "gone"
                                                         << "*.txt"
                                                         << "documents"
                                                         << "";
}

// The dialogs start in the folder of the document's file, or, without one, in the user's
// documents folder, made when missing; never in the working folder.
void QtDialogsTest::fileDialogsStartInTheDocumentsFolder()
{
    QFETCH(bool, save);
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    QFETCH(QString, startsIn);
    QFETCH(QString, offered);
    const QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    // The checks below return from the function when they fail, so the environment is restored by
    // a guard, which runs on every way out. It is declared after home and therefore runs before
    // the temporary folder is removed.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    // Both variables have to be set before the documents folder is asked for, because on Unix
    // QStandardPaths works it out from them at each call. The new home is empty, so no documents
    // folder exists there yet and the user's real one is not touched.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Turns a name from the table into a path. An empty name stays empty, which is a request
    // without a folder, and any name other than the two special ones lies inside the temporary
    // home.
    const auto place = [&](const QString& name) {
        return name == u"documents" ? documents
               : name == u"test"    ? dir_.path()
               : name.isEmpty()     ? name
                                    : home.filePath(name);
    };
    const FileDialogRequest request{QStringLiteral("Выбор Файла "), fileName, QStringLiteral("*.txt"),
                                    QStringLiteral("txt"), place(folder)};
    QString seenFolder;
    QStringList seenFiles;
    whenShown<QFileDialog>(this, [&](QFileDialog* dialog) {
        // The folder and the files are read while the dialog is open; it is then cancelled, since
        // only its starting state matters here.
        seenFolder = dialog->directory().absolutePath();
        seenFiles = dialog->selectedFiles();
        dialog->reject();
    });
    save ? rt_.ShowSave(request) : rt_.ShowOpen(request);
    QCOMPARE(seenFolder, place(startsIn));
    // Read this as a condition: if the row expects the documents folder, the folder must exist by
    // now, so it was created along the way. Other rows pass through the second half.
    QVERIFY(QDir(documents).exists() || startsIn != u"documents");
    QVERIFY(seenFolder != QDir::currentPath());
    // Only the row that offers vars.txt has a file to compare; the other rows say nothing about
    // what the dialog holds.
    if (!offered.isEmpty())
        QCOMPARE(seenFiles, QStringList{QDir(place(startsIn)).filePath(offered)});
}

void QtDialogsTest::printDialog_data()
{
    QTest::addColumn<int>("copies");  // 0 cancels the dialog
    QTest::newRow("three copies") << 3;
    QTest::newRow("cancelled") << 0;
}

void QtDialogsTest::printDialog()
{
    // The printing module is loaded from beside the test program, as from beside the program.
    PrintService* service = rt_.printService();
    QVERIFY(service);
#ifdef Q_OS_WIN
    QSKIP("Windows shows its own print dialog, not a Qt one that the test can answer");
#endif
    QFETCH(int, copies);
    const QString pdf = dir_.filePath(QStringLiteral("out.pdf"));
    // The service's printer is set up before the dialog opens, so the test needs no real printer
    // and the result can be checked as a file.
    service->printer().setOutputFormat(QPrinter::PdfFormat);
    service->printer().setOutputFileName(pdf);
    QWidget* seenParent = nullptr;
    whenShown<QPrintDialog>(this, [&](QPrintDialog* dialog) {
        seenParent = dialog->parentWidget();
        if (copies == 0) {
            dialog->reject();
            return;
        }
        // The box is found by the object name it has inside Qt's own print dialog, so this works
        // only with that dialog and not with a system one.
        auto* spin = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        QVERIFY(spin);
        spin->setValue(copies);
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<int> answer = rt_.ShowPrinter();
    QCOMPARE(seenParent, &owner_);
    // Zero copies in the table stands for cancelling, which must give no value at all rather than
    // a value of 0.
    QCOMPARE(answer.has_value(), copies > 0);
    if (answer) {
        QCOMPARE(*answer, copies);
        // The count is handed over in the answer and must not stay in the printer as well: with 3
        // left there and a caller that prints the text three times, nine copies would come out.
        QCOMPARE(service->printer().copyCount(), 1);  // the copies are printed by the caller
        rt_.print(QStringLiteral("Блокнот"), {QStringLiteral("1 2 3")});
        QVERIFY(QFileInfo(pdf).size() > 0);
    }
}

void QtDialogsTest::fontDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("family");  // the text box's
    QTest::newRow("OK") << true << "DejaVu Sans";
    QTest::newRow("cancelled") << false << "DejaVu Sans";
    // A name the system maps to another font: the family has no styles of its own.
    QTest::newRow("OK, from a family with no styles") << true << "MS Shell Dlg";
}

void QtDialogsTest::fontDialog()
{
    QFETCH(bool, accept);
    QFETCH(QString, family);
    // The chosen font differs from the starting one in family, size, weight and slant, so each of
    // them has to come back from the dialog and cannot match by chance.
    const QFont chosen(QStringLiteral("DejaVu Serif"), 20, QFont::Bold, true);
    QFont opened;
    QWidget* seenParent = nullptr;
    whenShown<QFontDialog>(this, [&](QFontDialog* dialog) {
        // Read before setCurrentFont() below replaces it, as this is the font the dialog started
        // with.
        opened = dialog->currentFont();
        seenParent = dialog->parentWidget();
        if (!accept) {
            dialog->reject();
            return;
        }
        dialog->setCurrentFont(chosen);
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<QFont> answer = rt_.ShowFont(QFont(family, 12));
    QCOMPARE(seenParent, &owner_);
    QCOMPARE(opened.pointSize(), 12);
    // The family may differ from the one asked for, but it must have styles to list. This matters
    // for the row whose family has none of its own.
    QVERIFY2(!QFontDatabase::styles(opened.family()).isEmpty(), qPrintable(opened.family()));
    QCOMPARE(answer.has_value(), accept);
    if (answer) {
        QCOMPARE(answer->family(), chosen.family());
        QCOMPARE(answer->pointSize(), 20);
        QVERIFY(answer->bold() && answer->italic());
    }
}

void QtDialogsTest::fontDialogStartsOnAFamilyWithStyles_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a family with styles") << "DejaVu Serif" << true;
    QTest::newRow("a name the system maps to another font") << "MS Shell Dlg" << false;
    QTest::newRow("a family the system does not have") << "Нет такого шрифта" << false;
}

// The font keeps its size, weight and slant in whichever family it starts in.
void QtDialogsTest::fontDialogStartsOnAFamilyWithStyles()
{
    QFETCH(QString, family);
    QFETCH(bool, kept);
    // Bold, italic and 14 points all differ from a default font, so a property lost when the
    // family is replaced would be noticed.
    QFont wanted(family, 14, QFont::Bold, true);
    const std::optional<QFont> start = fontDialogStart(wanted);
    QVERIFY(start);
    QVERIFY2(!QFontDatabase::styles(start->family()).isEmpty(), qPrintable(start->family()));
    // Compares two truth values, so a row with false requires another family and does not merely
    // allow one.
    QCOMPARE(start->family() == family, kept);
    QCOMPARE(start->pointSize(), 14);
    QVERIFY(start->bold() && start->italic());
}

void QtDialogsTest::clipboard()
{
    // The text is set and read back first, so that the empty result after clearing shows that
    // clearing worked and not that the clipboard had been empty all along.
    rt_.clipboardSetText(QStringLiteral("1, 2, 3"));
    QCOMPARE(rt_.clipboardText(), QStringLiteral("1, 2, 3"));
    rt_.clipboardClear();
    QCOMPARE(rt_.clipboardText(), QString());
}

QTEST_MAIN(QtDialogsTest)
#include "test_qt_dialogs.moc"
