// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the notepad's text to a real PDF file, read back with pdftotext.
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "notepad_fixture.h"

namespace {

// The text of a PDF file as pdftotext reads it; each page ends with a form feed.
QString pdfText(const QString& pdf)
{
    // A missing tool gives an empty string, just as a PDF without text does, so initTestCase()
    // checks for pdftotext before any test relies on this.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    // The final "-" sends the text to standard output instead of a file beside the PDF, and -enc
    // UTF-8 matches the fromUtf8() below, without which Cyrillic text would not compare equal.
    process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // -1 waits without a time limit; the output is read only once the tool has ended, so it is
    // never cut short.
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The Title of a PDF file's information, as pdfinfo reads it.
QString pdfTitle(const QString& pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf});
    process.waitForFinished(-1);
    // With MultilineOption, ^ and $ match at every line, so the Title line is found wherever it
    // stands in the output. The spaces that align the values are left out of the capture; without
    // a Title line, captured(1) is an empty string.
    static const QRegularExpression title(QStringLiteral("^Title: *(.*)$"), QRegularExpression::MultilineOption);
    return title.match(QString::fromUtf8(process.readAllStandardOutput())).captured(1);
}

// The lowest bottom edge of any printed word on each page of a PDF file, in points from the
// page's top, as pdftotext -bbox reads the words' boxes.
QList<qreal> lowestWordOfEachPage(const QString& pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished(-1);
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    // One pattern finds both kinds of tag in document order, so each word follows the page it
    // belongs to. Only the word branch fills capture 1, and [^>]* keeps the search for yMax inside
    // one tag. The raw string needs its own delimiter because the pattern itself contains a
    // parenthesis followed by a quote.
    static const QRegularExpression tag(QStringLiteral(R"re(<page |<word [^>]*yMax="([0-9.]+)")re"));
    QList<qreal> lowest;
    for (const QRegularExpressionMatch& match : tag.globalMatch(boxes)) {
        // An empty capture means a page tag, which starts a new entry at 0; a page without words
        // keeps that 0. Words raise the last entry only: bottoms of 100.2, 700.5 and 350 leave
        // 700.5.
        if (match.captured(1).isEmpty())
            lowest.append(0);
        else if (!lowest.isEmpty())
            lowest.last() = std::max(lowest.last(), match.captured(1).toDouble());
    }
    return lowest;
}

// Splits at page breaks as well as line breaks, so a text that runs over several pages compares as
// one plain list of lines.
QStringList printedLines(const QString& text)
{
    QStringList lines = text.split(QRegularExpression(QStringLiteral("[\n\f]")), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    // A line of nothing but spaces passes SkipEmptyParts and becomes empty only when trimmed, so
    // empty lines are removed a second time here.
    lines.removeAll(QString());
    return lines;
}

}  // namespace

// Every test makes a fresh NotepadFixture, sets up its runtime f.rt and triggers the window's
// Print action, as a user would. Qt Test runs a test once for each row of the slot with the same
// name and _data at its end.
class NotepadPrintingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void copiesFollowOneAnother_data();
    void copiesFollowOneAnother();
    void eachCommandIsItsOwnDocument();
    void jobIsNamedAfterTheFile_data();
    void jobIsNamedAfterTheFile();
    void lastLineOfEveryPageIsWhole_data();
    void lastLineOfEveryPageIsWhole();
    void nothingPrinted_data();
    void nothingPrinted();
    void cancelledPrintLeavesLaterCancelsQuiet();
};

void NotepadPrintingTest::initTestCase()
{
    // A failure in initTestCase() keeps Qt Test from running the other tests, so a missing tool is
    // reported once and by name rather than as a series of wrong texts.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (Debian package poppler-utils) is needed: scripts/install-deps.sh installs it");
}

void NotepadPrintingTest::copiesFollowOneAnother_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("onePage");
    QTest::newRow("three copies of a short text share a page")
        << QStringList{"Sportloto 6 из 45", "1, 2, 3, 4, 5, 6", "Data21.12.2024 9:05:07"} << 3 << true;
    // The numbers make every line different, so a line lost, repeated or moved at a page break
    // shows up in the comparison. Two copies come to 300 lines.
    QStringList many;
    for (int k = 1; k <= 150; ++k)
        many << QStringLiteral("Строка %1").arg(k);
    QTest::newRow("a long text flows onto further pages") << many << 2 << false;
}

void NotepadPrintingTest::copiesFollowOneAnother()
{
    QFETCH(QStringList, lines);
    QFETCH(int, copies);
    QFETCH(bool, onePage);
    NotepadFixture f;
    const QString pdf = f.path(QStringLiteral("out.pdf"));
    f.rt.printToPdf(pdf);
    f.rt.printCopies = copies;
    f.notepad.setText(lines.join(QStringLiteral("\r\n")));
    // Cleared here so that the check at the end shows whether printing itself marks the document
    // as changed.
    f.notepad.document().Changed = false;
    f.w().Print.action()->trigger();

    QCOMPARE(f.rt.printDialogs, 1);
    // The document is complete as the command ends, not when the program does.
    const QString printed = pdfText(pdf);
    // Whole copies in sequence: two copies of A, B are expected as A, B, A, B and not as A, A, B,
    // B.
    QStringList expected;
    for (int copy = 0; copy < copies; ++copy)
        expected += lines;
    QCOMPARE(printedLines(printed), expected);
    const qsizetype pages = printed.count(u'\f');
    // A copy must not begin a page of its own: three short copies on separate pages would count 3
    // here and fail.
    QVERIFY2(onePage ? pages == 1 : pages > 1, qPrintable(QStringLiteral("%1 pages").arg(pages)));
    QCOMPARE(f.notepad.text(), lines.join(QStringLiteral("\r\n")));
    QVERIFY(!f.notepad.document().Changed);
    QVERIFY(f.rt.shown.isEmpty());
}

void NotepadPrintingTest::eachCommandIsItsOwnDocument()
{
    NotepadFixture f;
    const QString pdf = f.path(QStringLiteral("out.pdf"));
    f.rt.printToPdf(pdf);
    f.notepad.setText(QStringLiteral("первый"));
    f.w().Print.action()->trigger();
    QCOMPARE(printedLines(pdfText(pdf)), QStringList{QStringLiteral("первый")});
    // The second command writes to the same file name. If both commands shared one print job, the
    // text read back would still hold the first word.
    f.notepad.setText(QStringLiteral("второй"));
    f.w().Print.action()->trigger();
    QCOMPARE(printedLines(pdfText(pdf)), QStringList{QStringLiteral("второй")});
}

void NotepadPrintingTest::jobIsNamedAfterTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("untitled") << QString() << QStringLiteral("Блокнот");
    // The title is the bare file name, although the document keeps the full path in FileName.
    QTest::newRow("saved") << QStringLiteral("варианты 1.txt") << QStringLiteral("варианты 1.txt");
}

void NotepadPrintingTest::jobIsNamedAfterTheFile()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    NotepadFixture f;
    if (!file.isEmpty())
        f.saveAs(QStringLiteral("текст"), file);
    else
        f.notepad.setText(QStringLiteral("текст"));
    const QString pdf = f.path(QStringLiteral("out.pdf"));
    f.rt.printToPdf(pdf);
    f.w().Print.action()->trigger();
    QCOMPARE(pdfTitle(pdf), title);
}

void NotepadPrintingTest::lastLineOfEveryPageIsWhole_data()
{
    // Page heights that the lines fill to different depths, and lines that wrap: a line
    // whose top is on the page but whose bottom is not goes to the next page.
    QTest::addColumn<QPageSize::PageSizeId>("page");
    QTest::addColumn<QString>("line");
    // Forty words make a line of 240 characters, long enough to take up several printed lines.
    const QString wrapping = QStringLiteral("слово ").repeated(40);
    for (const auto& [name, page] : {std::pair{"A4", QPageSize::A4}, std::pair{"A5", QPageSize::A5},
                                     std::pair{"Letter", QPageSize::Letter}, std::pair{"Legal", QPageSize::Legal}}) {
        QTest::addRow("%s, short lines", name) << page << QStringLiteral("Строка");
        QTest::addRow("%s, wrapping lines", name) << page << wrapping;
    }
}

void NotepadPrintingTest::lastLineOfEveryPageIsWhole()
{
    QFETCH(QPageSize::PageSizeId, page);
    QFETCH(QString, line);
    NotepadFixture f;
    const QString pdf = f.path(QStringLiteral("out.pdf"));
    f.rt.printToPdf(pdf);
    // The page size is set on the runtime's own printer before the command runs. setPageSize()
    // returns false when the size is refused, and the row would then test some other page.
    QVERIFY(f.rt.printer().setPageSize(QPageSize(page)));
    f.notepad.setText(QStringList(200, line).join(QStringLiteral("\r\n")));
    f.w().Print.action()->trigger();

    // Measured in points from the top of the page, the same unit and origin as the word boxes, so
    // the two compare directly.
    const qreal bottom = f.rt.printer().pageLayout().paintRect(QPageLayout::Point).bottom();
    const QList<qreal> lowest = lowestWordOfEachPage(pdf);
    // With a single page no line would ever meet the bottom edge, and the loop below would prove
    // nothing.
    QVERIFY2(lowest.size() > 1, "the text fills more than one page");
    // Half a point is allowed for rounding: with a bottom of 800, a word that ends at 800.4 passes
    // and one that ends at 801 fails.
    for (qsizetype k = 0; k < lowest.size(); ++k)
        QVERIFY2(lowest[k] <= bottom + 0.5,
                 qPrintable(QStringLiteral("page %1 prints down to %2 pt, below its printable area's %3 pt")
                                .arg(k + 1)
                                .arg(lowest[k])
                                .arg(bottom)));
}

void NotepadPrintingTest::nothingPrinted_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("pdf");
    QTest::newRow("cancelled print dialog") << true << "out.pdf";
    // The folder "missing" is not created, so the PDF cannot be opened for writing even though the
    // dialog is accepted.
    QTest::newRow("printer that cannot start") << false << "missing/out.pdf";
}

// Both end the command silently, with the notepad as it was.
void NotepadPrintingTest::nothingPrinted()
{
    QFETCH(bool, cancel);
    QFETCH(QString, pdf);
    NotepadFixture f;
    f.rt.printToPdf(f.path(pdf));
    // No value stands for a cancelled dialog, a number for an accepted one with that many copies.
    // The optional is spelled out because nullopt and a plain int have no common type for the ?:
    // operator.
    f.rt.printCopies = cancel ? std::nullopt : std::optional<int>(3);
    f.notepad.setText(QStringLiteral("текст"));
    f.notepad.document().Changed = false;
    f.w().Print.action()->trigger();
    // The dialog comes up once in both rows, so a printer that cannot start is met only after the
    // user has answered.
    QCOMPARE(f.rt.printDialogs, 1);
    QVERIFY(!QFile::exists(f.path(pdf)));
    QVERIFY(f.rt.shown.isEmpty());
    QCOMPARE(f.notepad.text(), QStringLiteral("текст"));
    QVERIFY(!f.notepad.document().Changed);
}

void NotepadPrintingTest::cancelledPrintLeavesLaterCancelsQuiet()
{
    NotepadFixture f;
    f.rt.printCopies = std::nullopt;
    f.notepad.setText(QStringLiteral("текст"));
    f.w().Print.action()->trigger();
    f.w().Open.action()->trigger();
    f.w().mnuFSaveAs.action()->trigger();
    f.w().Font.action()->trigger();
    // Each later command still reaches its own dialog exactly once, so the cancelled print neither
    // blocks them nor turns their cancelling into a message. The checks below show that text, font
    // and file name stay as they were.
    QCOMPARE(f.rt.openDialogs.size(), 1);
    QCOMPARE(f.rt.saveDialogs.size(), 1);
    QCOMPARE(f.rt.fontDialogs.size(), 1);
    QVERIFY(f.rt.shown.isEmpty());
    QCOMPARE(f.notepad.text(), QStringLiteral("текст"));
    QCOMPARE(f.w().Text1.fontName(), QStringLiteral("Arial"));
    QCOMPARE(f.notepad.document().FileName, QString());
}

// Supplies main() with a QApplication and runs the slots. The moc file is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(NotepadPrintingTest)
#include "test_notepad_printing.moc"
