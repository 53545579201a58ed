// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns through Qt's accessibility interface: a name for every
// control of both windows, the numbers crossed on the ticket shown, the end of a draw told
// in one sentence, text boxes read whole, no focus told of a box that passes it on, the
// toggle label pressed as a button is, and the label hidden behind another not shown.
#include <algorithm>

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTest>

#include "runtime/announcement.h"
#include "support/form_fixture.h"

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyShownControlHasAName_data();
    void everyShownControlHasAName();
    void shownTicketTellsTheCrossedNumbers_data();
    void shownTicketTellsTheCrossedNumbers();
    void drawEndIsAnnounced_data();
    void drawEndIsAnnounced();
    void boxPassingTheFocusOnIsNotToldOfIt();
    void textBoxIsOneRunOfText_data();
    void textBoxIsOneRunOfText();
    void toggleLabelCanBePressed();
    void labelBehindAnotherIsNotShown();
};

namespace {

QString accessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

// Counts the times a widget comes to show, each of which Qt tells accessibility tools.
struct ShowCounter : QObject {
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        shows += event->type() == QEvent::Show;
        return false;
    }
};

}  // namespace

void AccessibilityTest::everyShownControlHasAName_data()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::newRow("6 из 45") << Lottery::SixOf45;
    QTest::newRow("5 из 36") << Lottery::FiveOf36;
    QTest::newRow("EuroMillions") << Lottery::EuroMillions;
    QTest::newRow("PowerBall") << Lottery::PowerBall;
    QTest::newRow("MegaMillions") << Lottery::MegaMillions;
}

void AccessibilityTest::everyShownControlHasAName()
{
    QFETCH(Lottery, lottery);
    FormFixture f;
    f.showLottery(lottery);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    for (QWidget* control : f.window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible() || control == &f.m.drawing.surface())
            continue;
        QVERIFY2(!accessibleText(control, QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
    const QString ticket = accessibleText(f.m.Image(modeOf(lottery).ticketPicture).widget(), QAccessible::Name);
    QVERIFY2(ticket.startsWith(QStringLiteral("Билет ")), qPrintable(ticket));

    f.notepad.Show();
    auto* text = f.notepad.window()->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QCOMPARE(accessibleText(text, QAccessible::Name), QStringLiteral("Текст блокнота"));
}

void AccessibilityTest::shownTicketTellsTheCrossedNumbers_data()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::newRow("6 из 45, ticket A") << Lottery::SixOf45;
    QTest::newRow("PowerBall, ticket B") << Lottery::PowerBall;
}

// After a draw the description lists the main numbers crossed, in ascending order; the
// clear button, the next draw and a lottery change take it back with the crosses.
void AccessibilityTest::shownTicketTellsTheCrossedNumbers()
{
    QFETCH(Lottery, lottery);
    FormFixture f;
    f.showLottery(lottery);
    QWidget* ticket = f.m.Image(modeOf(lottery).ticketPicture).widget();
    QCOMPARE(accessibleText(ticket, QAccessible::Description), QString());

    f.driver.runDraw();
    QList<int> numbers = f.driver.mainNumbers();
    std::sort(numbers.begin(), numbers.end());
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    QCOMPARE(accessibleText(ticket, QAccessible::Description), QStringLiteral("Зачёркнуты: ") + texts.join(u", "));
    // Flat review reads only names: the name tells it too.
    QVERIFY(accessibleText(ticket, QAccessible::Name).endsWith(QStringLiteral(". Зачёркнуты: ") + texts.join(u", ")));

    f.list.Clear_Click();
    QCOMPARE(accessibleText(ticket, QAccessible::Description), QString());

    f.driver.runDraw();
    QVERIFY(!accessibleText(ticket, QAccessible::Description).isEmpty());
    f.showLottery(lottery == Lottery::SixOf45 ? Lottery::FiveOf36 : Lottery::MegaMillions);
    QCOMPARE(accessibleText(ticket, QAccessible::Description), QString());
}

void AccessibilityTest::drawEndIsAnnounced_data()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::newRow("6 из 45, six balls") << Lottery::SixOf45;
    QTest::newRow("5 из 36, one extra") << Lottery::FiveOf36;
    QTest::newRow("EuroMillions, two extras") << Lottery::EuroMillions;
    QTest::newRow("PowerBall, ticket B") << Lottery::PowerBall;
}

// As the draw ends the combination as the variant list writes it, and the numbers crossed
// on the ticket, are told in one sentence by a notification that shows.
void AccessibilityTest::drawEndIsAnnounced()
{
    QFETCH(Lottery, lottery);
    FormFixture f;
    f.showLottery(lottery);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto* announcement = f.window.findChild<Announcement*>();
    QVERIFY(announcement);
    QVERIFY(!announcement->isVisible());

    ShowCounter counter;
    announcement->installEventFilter(&counter);
    f.driver.runDraw();
    QList<int> numbers = f.driver.mainNumbers();
    std::sort(numbers.begin(), numbers.end());
    QStringList crossed;
    for (int n : numbers)
        crossed << QString::number(n);
    const QString sentence = QStringLiteral("Выпали: ") + f.m.Text(0).text()
                             + QStringLiteral("; зачёркнуты на билете: ") + crossed.join(u", ");
    QVERIFY(announcement->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->role(), QAccessible::Notification);
    QCOMPARE(accessibleText(announcement, QAccessible::Name), sentence);
    QCOMPARE(counter.shows, 1);

    // The next draw's end shows it again, with its own sentence.
    f.driver.runDraw();
    QCOMPARE(counter.shows, 2);
    QVERIFY(accessibleText(announcement, QAccessible::Name).contains(f.m.Text(1).text()));
}

// Tab from the last control reaches Text(17), which hands the focus to the start button.
// Qt tells accessibility tools of the box's focus once the focus has moved on, so the box
// is not there for them until the events of that moment are done; a ball box that keeps
// the focus is there throughout.
void AccessibilityTest::boxPassingTheFocusOnIsNotToldOfIt()
{
    FormFixture f;
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    auto* variantBox = f.m.Text(17).box();
    f.m.Knopka559.button()->setFocus();
    QTest::keyClick(f.m.Knopka559.button(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.m.Knopka.button());
    QVERIFY(variantBox->handsFocusOn());
    QVERIFY(!QAccessible::queryAccessibleInterface(variantBox)->isValid());
    QTRY_VERIFY(!variantBox->handsFocusOn());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(variantBox);
    QVERIFY(face->isValid());
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Вариант 18"));

    QTest::keyClick(f.m.Knopka.button(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.m.shar6.widget());
    QVERIFY(!f.m.shar6.box()->handsFocusOn());
}

void AccessibilityTest::textBoxIsOneRunOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a variant line") << QStringLiteral("14, 6, 4, 11, 21, 8");
    QTest::newRow("one character") << QStringLiteral("7");
}

// Every offset lies in one run of attributes over the whole text, so a screen reader reads
// to its last character.
void AccessibilityTest::textBoxIsOneRunOfText()
{
    QFETCH(QString, text);
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.m.Text(3).setText(text);
    QAccessibleTextInterface* face = QAccessible::queryAccessibleInterface(f.m.Text(3).widget())->textInterface();
    QVERIFY(face);
    QCOMPARE(face->characterCount(), text.size());
    QCOMPARE(face->text(0, face->characterCount()), text);
    for (int offset = 0; offset < text.size(); ++offset) {
        int start = -1, end = -1;
        face->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, text.size());
        const QRect place = face->characterRect(offset);
        QVERIFY2(place.isValid(), qPrintable(QString::number(offset)));
        QCOMPARE(face->offsetAtPoint(place.center()), offset);
    }
    QCOMPARE(accessibleText(f.m.Text(3).widget(), QAccessible::Value), text);
}

void AccessibilityTest::toggleLabelCanBePressed()
{
    FormFixture f;
    f.showLottery(Lottery::EuroMillions);
    QAccessibleActionInterface* toggle = QAccessible::queryAccessibleInterface(f.m.Label6.widget())->actionInterface();
    QVERIFY(toggle);
    QVERIFY(toggle->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(!toggle->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());
    toggle->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.m.Text19.text(), QStringLiteral("EuroJackpot"));

    // A caption that nothing acts on has nothing to press.
    QAccessibleActionInterface* caption = QAccessible::queryAccessibleInterface(f.m.Label4.widget())->actionInterface();
    QVERIFY(!caption || !caption->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void AccessibilityTest::labelBehindAnotherIsNotShown()
{
    FormFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QVERIFY(QAccessible::queryAccessibleInterface(f.m.Label2.widget())->state().invisible);
    QVERIFY(!QAccessible::queryAccessibleInterface(f.m.Label5.widget())->state().invisible);
    QVERIFY(!QAccessible::queryAccessibleInterface(f.m.Label1.widget())->state().invisible);
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
