// SPDX-License-Identifier: GPL-3.0-or-later
// A text box shows a passing text (a draw's rolling number) as it would show it as its own
// text, pixel for pixel on the screen, at the screen's scale; and the passing text becomes
// the box's own as soon as the user comes to the box or the box's look changes.
#include <cmath>
#include <functional>
#include <map>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "runtime/controls.h"
#include "runtime/text_box_widget.h"

namespace {

struct Look {
    QFont font;
    Qt::Alignment alignment;
    QColor text;
    QColor base;
};

// The ball boxes' look, and a plainer one in colours of its own.
Look lookNamed(const QString& name)
{
    QFont ball(QStringLiteral("Arial"));
    ball.setPixelSize(19);
    ball.setBold(true);
    if (name == QLatin1String("ball box"))
        return {ball, Qt::AlignCenter, Qt::black, Qt::white};
    QFont plain(QStringLiteral("Arial"));
    plain.setPixelSize(13);
    return {plain, Qt::AlignLeft | Qt::AlignVCenter, Qt::red, Qt::yellow};
}

void give(TextBoxWidget& box, const Look& look, QPoint place)
{
    box.setGeometry(QRect(place, QSize(25, 25)));
    box.setFont(look.font);
    box.setAlignment(look.alignment);
    QPalette colours = box.palette();
    colours.setColor(QPalette::Text, look.text);
    colours.setColor(QPalette::Base, look.base);
    box.setPalette(colours);
    // As the window's boxes with a background of their own: they paint all of themselves.
    box.setAttribute(Qt::WA_OpaquePaintEvent);
    // Neither box takes the focus as the window shows; a focused box shows its text cursor.
    box.setFocusPolicy(Qt::NoFocus);
    box.setText(QStringLiteral("5"));
}

// What the screen shows of a box: the window's own pixels at a scale of 1; at another,
// where the offscreen screen's grab does not take the scale into account, the box painted
// at the screen's scale.
QImage onScreen(QWidget& box)
{
    if (box.devicePixelRatioF() != 1)
        return box.grab().toImage();
    const QPoint at = box.mapTo(box.window(), QPoint(0, 0));
    return box.screen()->grabWindow(box.window()->winId(), at.x(), at.y(), box.width(), box.height()).toImage();
}

// Two boxes of one look in a shown, active window: one to show passing texts, one its own.
struct TwoBoxes {
    QWidget window;
    TextBoxWidget passing{&window};
    TextBoxWidget own{&window};

    explicit TwoBoxes(const Look& look)
    {
        window.resize(120, 45);
        give(passing, look, {10, 10});
        give(own, look, {60, 10});
    }
};

// What ends a passing text, done to a box that shows one.
const std::map<QString, std::function<void(TextBoxWidget&)>>& passingTextEnds()
{
    static const std::map<QString, std::function<void(TextBoxWidget&)>> ends{
        {"settled", [](TextBoxWidget& box) { box.settlePassingText(); }},
        {"focused", [](TextBoxWidget& box) { box.setFocus(Qt::TabFocusReason); }},
        {"pressed", [](TextBoxWidget& box) { QTest::mousePress(&box, Qt::LeftButton); }},
        {"resized", [](TextBoxWidget& box) { box.resize(30, 25); }},
        {"new font", [](TextBoxWidget& box) { box.setFont(QFont(QStringLiteral("Arial"), 10)); }},
        {"new colours", [](TextBoxWidget& box) { box.setPalette(QPalette(Qt::green)); }},
        {"hidden", [](TextBoxWidget& box) { box.hide(); }},
    };
    return ends;
}

}  // namespace

class PassingTextTest : public QObject {
    Q_OBJECT
private slots:
    void passingTextLooksAsItsOwnWould_data();
    void passingTextLooksAsItsOwnWould();
    void passingTextBecomesTheBoxsOwn_data();
    void passingTextBecomesTheBoxsOwn();
    void ownTextReplacesAPassingOne();
};

void PassingTextTest::passingTextLooksAsItsOwnWould_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("text");
    for (const char* look : {"ball box", "plain, in colours"}) {
        for (const char* text : {"7", "43", "70", ""})
            QTest::addRow("%s, \"%s\"", look, text) << QString::fromLatin1(look) << QString::fromLatin1(text);
    }
}

void PassingTextTest::passingTextLooksAsItsOwnWould()
{
    QFETCH(QString, look);
    QFETCH(QString, text);
    TwoBoxes boxes(lookNamed(look));
    boxes.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&boxes.window));
    QCoreApplication::processEvents();

    boxes.passing.showPassingText(text);
    boxes.own.setText(text);
    QCoreApplication::processEvents();
    QCOMPARE(onScreen(boxes.passing), onScreen(boxes.own));
    QCOMPARE(TextBox(&boxes.passing).text(), text);
    // At a scale of a whole number the box shows a picture and keeps its own text; at
    // another, where a picture would be resampled, it takes the text as its own at once.
    const qreal scale = boxes.window.devicePixelRatioF();
    QCOMPARE(boxes.passing.text(), scale == std::round(scale) ? QStringLiteral("5") : text);
}

void PassingTextTest::passingTextBecomesTheBoxsOwn_data()
{
    QTest::addColumn<QString>("end");
    for (const auto& [end, action] : passingTextEnds())
        QTest::newRow(qPrintable(end)) << end;
}

void PassingTextTest::passingTextBecomesTheBoxsOwn()
{
    QFETCH(QString, end);
    TwoBoxes boxes(lookNamed(QStringLiteral("ball box")));
    boxes.window.show();
    boxes.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&boxes.window));

    boxes.passing.showPassingText(QStringLiteral("43"));
    passingTextEnds().at(end)(boxes.passing);
    QCOMPARE(boxes.passing.text(), QStringLiteral("43"));
    QCOMPARE(TextBox(&boxes.passing).text(), QStringLiteral("43"));
}

// Setting the box's own text ends a passing one, also when the own text stays what it was.
void PassingTextTest::ownTextReplacesAPassingOne()
{
    TwoBoxes boxes(lookNamed(QStringLiteral("ball box")));
    boxes.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&boxes.window));
    TextBox handle(&boxes.passing);
    handle.showPassingText(QStringLiteral("43"));
    handle.setText(QStringLiteral("5"));
    QCoreApplication::processEvents();
    QCOMPARE(handle.text(), QStringLiteral("5"));
    QCOMPARE(onScreen(boxes.passing), onScreen(boxes.own));
}

QTEST_MAIN(PassingTextTest)
#include "test_passing_text.moc"
