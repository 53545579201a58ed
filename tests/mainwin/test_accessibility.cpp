// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns through Qt's accessibility interface: a name for every
// control of both windows, and the numbers crossed on the ticket shown.
#include <algorithm>

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTest>

#include "support/form_fixture.h"

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyShownControlHasAName_data();
    void everyShownControlHasAName();
    void shownTicketTellsTheCrossedNumbers_data();
    void shownTicketTellsTheCrossedNumbers();
};

namespace {

QString accessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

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

    f.list.Clear_Click();
    QCOMPARE(accessibleText(ticket, QAccessible::Description), QString());

    f.driver.runDraw();
    QVERIFY(!accessibleText(ticket, QAccessible::Description).isEmpty());
    f.showLottery(lottery == Lottery::SixOf45 ? Lottery::FiveOf36 : Lottery::MegaMillions);
    QCOMPARE(accessibleText(ticket, QAccessible::Description), QString());
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
