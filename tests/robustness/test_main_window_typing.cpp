// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the user types into the boxes that take typing (the counter, the title box and
// the ball boxes): the draws still end after twenty ticks with numbers of the lottery shown,
// the counter goes on as designed, and switching and exporting work as before.
#include <QLineEdit>
#include <QTest>

#include "support/form_fixture.h"
#include "support/lotteries.h"
#include "support/window_checks.h"

namespace {

enum class Field { Counter, Title, FirstBall };

// Types the text over the box's text as the user does: short texts key by key, long ones
// pasted; no text at all rubs the old one out.
void type(TextBox& box, const QString& text)
{
    QLineEdit* edit = box.box();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else if (text.size() <= 64)
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    else
        edit->insert(text);
}

// The title that Save gives each lottery's export.
QString exportTitle(Lottery lottery)
{
    switch (lottery) {
    case Lottery::SixOf45: return QStringLiteral("Sportloto 6 x 45");
    case Lottery::FiveOf36: return QStringLiteral("Sportloto 5 x 36");
    case Lottery::EuroMillions: return QStringLiteral("EuroMillions");
    case Lottery::EuroJackpot: return QStringLiteral("EuroJackpot");
    case Lottery::PowerBall: return QStringLiteral("PowerBall");
    case Lottery::MegaMillions: return QStringLiteral("MegaMillions");
    }
    return {};
}

Lottery nextLottery(Lottery lottery)
{
    for (std::size_t k = 0; k < kLotteryModes.size(); ++k)
        if (kLotteryModes[k].lottery == lottery)
            return kLotteryModes[(k + 1) % kLotteryModes.size()].lottery;
    return Lottery::SixOf45;
}

// Runs a draw and checks that it took twenty ticks and left the window whole.
void drawAndCheck(FormFixture& f, Lottery lottery)
{
    QCOMPARE(f.runDraw(), 20);
    const QStringList faults = windowFaults(f.m, lottery);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY(!f.m.Text(0).text().isEmpty());
}

// Saves the variants into the notepad and checks the export's title and first line.
void exportAndCheck(FormFixture& f, Lottery lottery)
{
    f.window.fileMenu().Save_Click();
    const QStringList exported = f.notepad.text().split(QStringLiteral("\r\n"));
    QCOMPARE(exported.size(), 20);
    QCOMPARE(exported[0], exportTitle(lottery));
    QCOMPARE(exported[1], f.m.Text(0).text());
}

// Texts users type, each with what the counter shows after the next start when typed there.
struct Typed {
    const char* name;
    QString text;
    QString counterAfter;
};

const QList<Typed>& typedTexts()
{
    static const QList<Typed> texts{
        {"punctuation and letters", QStringLiteral("x7!#@ 5;'\"\\%s"), QStringLiteral("1")},
        {"Cyrillic", QStringLiteral("Тираж №5, ёЁ"), QStringLiteral("1")},
        {"a number and a word", QStringLiteral("  41 шар"), QStringLiteral("42")},
        {"the last count", QStringLiteral("98"), QStringLiteral("99")},
        {"the count that starts again", QStringLiteral("99"), QStringLiteral("1")},
        {"too large a number", QStringLiteral("1e400"), QStringLiteral("1")},
        {"100 000 nines, pasted", QString(100000, u'9'), QStringLiteral("1")},
        {"100 000 Cyrillic letters, pasted", QString(100000, u'ж'), QStringLiteral("1")},
        {"nothing", QString(), QStringLiteral("1")},
    };
    return texts;
}

}  // namespace

Q_DECLARE_METATYPE(Field)

class MainWindowTypingTest : public QObject {
    Q_OBJECT
private slots:
    void typedTextLeavesTheWindowWhole_data();
    void typedTextLeavesTheWindowWhole();
};

void MainWindowTypingTest::typedTextLeavesTheWindowWhole_data()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("counterAfter");
    for (const LotteryMode& mode : kLotteryModes) {
        const QString lottery = mode.title.toString();
        for (const Typed& typed : typedTexts()) {
            QTest::addRow("%s, counter: %s", qPrintable(lottery), typed.name)
                << mode.lottery << Field::Counter << typed.text << typed.counterAfter;
            QTest::addRow("%s, first ball: %s", qPrintable(lottery), typed.name)
                << mode.lottery << Field::FirstBall << typed.text << QStringLiteral("1");
            // The two Euro lotteries are told apart by their title, which typing rewrites.
            if (mode.lottery != Lottery::EuroMillions && mode.lottery != Lottery::EuroJackpot)
                QTest::addRow("%s, title: %s", qPrintable(lottery), typed.name)
                    << mode.lottery << Field::Title << typed.text << QStringLiteral("1");
        }
    }
}

void MainWindowTypingTest::typedTextLeavesTheWindowWhole()
{
    QFETCH(Lottery, lottery);
    QFETCH(Field, field);
    QFETCH(QString, text);
    QFETCH(QString, counterAfter);
    FormFixture f;
    f.window.show();
    f.showLottery(lottery);
    // The five-ball boxes show from the first draw on.
    if (lottery != Lottery::SixOf45)
        drawAndCheck(f, lottery);
    f.m.box.setText(QStringLiteral("0"));

    TextBox& box = field == Field::Counter       ? f.m.box
                   : field == Field::Title       ? f.m.Text19
                   : lottery == Lottery::SixOf45 ? f.m.shar1
                                                 : f.m.shar7;
    type(box, text);
    f.driver.pressStart();
    QCOMPARE(f.m.box.text(), counterAfter);
    int ticks = 1;
    for (f.driver.tick(); f.driver.timer().enabled() && ticks < 100; f.driver.tick())
        ++ticks;
    QCOMPARE(ticks, 20);
    if (field == Field::Title)
        QCOMPARE(f.m.Text19.text(), text.left(f.m.Text19.box()->maxLength()));
    else
        QCOMPARE(f.m.Text19.text(), modeOf(lottery).title);
    const QStringList faults = windowFaults(f.m, lottery);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    exportAndCheck(f, lottery);

    // Another lottery, the variants given up: its layout restores the title and the counter.
    const Lottery next = nextLottery(lottery);
    f.rt.answers = {msg::No};
    f.showLottery(next);
    QCOMPARE(f.m.Text19.text(), modeOf(next).title);
    QCOMPARE(f.m.box.text(), QStringLiteral("0"));
    QVERIFY(f.m.Text(0).text().isEmpty());
    drawAndCheck(f, next);
    exportAndCheck(f, next);
    QCOMPARE(f.rt.endCalls, 0);
}

QTEST_MAIN(MainWindowTypingTest)
#include "test_main_window_typing.moc"
