// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime the program runs on: real Qt message boxes, answered by pressing their buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "runtime/qt_runtime.h"
#include "runtime/translations.h"

class QtRuntimeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void messageBoxes_data();
    void messageBoxes();
    void onlyButtonsAnswerAQuestion_data();
    void onlyButtonsAnswerAQuestion();
    void yesIsTheDefaultInEveryButtonOrder_data();
    void yesIsTheDefaultInEveryButtonOrder();
    void textFitsTheScreen_data();
    void textFitsTheScreen();
    void cleanup();
    void focusReturnsAfterAMessageBox();
    void progressOfALongJob();
};

namespace {

// A style that orders the dialog buttons as the given desktop does.
class ButtonOrderStyle : public QProxyStyle {
public:
    ButtonOrderStyle(QStyle* base, QDialogButtonBox::ButtonLayout order) : QProxyStyle(base), order_(order) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonLayout)
            return order_;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    QDialogButtonBox::ButtonLayout order_;
};

// The label of a message box that shows its text.
QLabel* textLabelOf(const QMessageBox& box)
{
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->isVisible() && label->text() == box.text())
            return label;
    }
    return nullptr;
}

}  // namespace

void QtRuntimeTest::initTestCase() { installRussianTranslation(*QCoreApplication::instance()); }

void QtRuntimeTest::cleanup() { QApplication::setStyle(QStringLiteral("Fusion")); }

void QtRuntimeTest::messageBoxes_data()
{
    QTest::addColumn<msg::Style>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("press");  // the caption of the button to press
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<msg::Answer>("answer");
    const QStringList yesNo{QStringLiteral("Да"), QStringLiteral("Нет")};
    QTest::newRow("OK only") << msg::OkOnly << ""
                             << "OK" << int(QMessageBox::NoIcon) << QStringList{"OK"} << "Генератор лотерейных номеров"
                             << msg::Ok;
    QTest::newRow("question, yes") << msg::YesNoQuestion << ""
                                   << "Да" << int(QMessageBox::Question) << yesNo << "Генератор лотерейных номеров"
                                   << msg::Yes;
    QTest::newRow("question, no") << msg::YesNoQuestion << ""
                                  << "Нет" << int(QMessageBox::Question) << yesNo << "Генератор лотерейных номеров"
                                  << msg::No;
    QTest::newRow("warning with a title, yes") << msg::YesNoWarning << "Вопрос"
                                               << "Да" << int(QMessageBox::Warning) << yesNo << "Вопрос" << msg::Yes;
    QTest::newRow("warning with a title, no") << msg::YesNoWarning << "Вопрос"
                                              << "Нет" << int(QMessageBox::Warning) << yesNo << "Вопрос" << msg::No;
}

void QtRuntimeTest::onlyButtonsAnswerAQuestion_data()
{
    QTest::addColumn<msg::Style>("style");
    QTest::addColumn<bool>("answerRequired");
    QTest::addColumn<msg::Answer>("answer");  // after Escape and a close request, then Enter
    QTest::newRow("question") << msg::YesNoQuestion << true << msg::Yes;
    QTest::newRow("warning") << msg::YesNoWarning << true << msg::Yes;
    QTest::newRow("OK only: Escape closes it") << msg::OkOnly << false << msg::Ok;
}

// Escape and a close request from the window manager do not answer a Yes/No question, and
// it has no close button: Enter takes its default button, Yes. A notice closes as usual.
void QtRuntimeTest::onlyButtonsAnswerAQuestion()
{
    QFETCH(msg::Style, style);
    QFETCH(bool, answerRequired);
    QFETCH(msg::Answer, answer);
    QtRuntime rt;
    bool closeButton = true;
    bool openAfterEscape = false;
    bool openAfterClose = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        closeButton = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        QTest::keyClick(box, Qt::Key_Escape);
        openAfterEscape = box->isVisible();
        if (!openAfterEscape)
            return;
        box->windowHandle()->close();
        openAfterClose = box->isVisible();
        if (!openAfterClose)
            return;
        QTest::keyClick(box, Qt::Key_Return);
        if (box->isVisible())
            box->done(-1);
    });
    const msg::Answer result = rt.MsgBox(QStringLiteral("Сохранить?"), style, {});
    QCOMPARE(openAfterEscape, answerRequired);
    QCOMPARE(openAfterClose, answerRequired);
    if (answerRequired)
        QVERIFY(!closeButton);
    QCOMPARE(result, answer);
}

void QtRuntimeTest::messageBoxes()
{
    QFETCH(msg::Style, style);
    QFETCH(QString, title);
    QFETCH(QString, press);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    QFETCH(QString, shownTitle);
    QFETCH(msg::Answer, answer);
    QtRuntime rt;
    QStringList seenButtons;
    QString seenTitle;
    QString seenText;
    int seenIcon = -1;
    // Looks at the box once it is open and always closes it: with the button of that
    // caption, or (no such button: the test then fails below) with done().
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = int(box->icon());
        for (QAbstractButton* b : box->buttons())
            seenButtons << b->text().remove(u'&');
        for (QAbstractButton* b : box->buttons()) {
            if (b->text().remove(u'&') == press) {
                b->click();
                return;
            }
        }
        box->done(-1);
    });
    const msg::Answer result = rt.MsgBox(QStringLiteral("Первая строка\r\nвторая"), style, title);
    seenButtons.sort();
    buttons.sort();
    QCOMPARE(seenButtons, buttons);
    QCOMPARE(seenTitle, shownTitle);
    QCOMPARE(seenIcon, icon);
    QVERIFY(seenText.startsWith(QStringLiteral("Первая строка")));
    QCOMPARE(result, answer);
}

void QtRuntimeTest::yesIsTheDefaultInEveryButtonOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<msg::Style>("style");
    QTest::addColumn<bool>("noFirst");  // the order puts «Нет» left of «Да»
    QTest::newRow("Windows, question") << int(QDialogButtonBox::WinLayout) << msg::YesNoQuestion << false;
    QTest::newRow("KDE, warning") << int(QDialogButtonBox::KdeLayout) << msg::YesNoWarning << false;
    QTest::newRow("GNOME, question") << int(QDialogButtonBox::GnomeLayout) << msg::YesNoQuestion << true;
    QTest::newRow("GNOME, warning") << int(QDialogButtonBox::GnomeLayout) << msg::YesNoWarning << true;
    QTest::newRow("macOS, question") << int(QDialogButtonBox::MacLayout) << msg::YesNoQuestion << true;
}

// Whichever button comes first, «Да» is the default and has the focus: Enter answers Yes.
void QtRuntimeTest::yesIsTheDefaultInEveryButtonOrder()
{
    QFETCH(int, order);
    QFETCH(msg::Style, style);
    QFETCH(bool, noFirst);
    QApplication::setStyle(
        new ButtonOrderStyle(QStyleFactory::create(QStringLiteral("Fusion")), QDialogButtonBox::ButtonLayout(order)));
    QtRuntime rt;
    QString focused;
    QString defaultButton;
    bool yesLeftOfNo = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (auto* button = qobject_cast<QPushButton*>(box->focusWidget()))
            focused = button->text().remove(u'&');
        if (QPushButton* button = box->defaultButton(); button && button->isDefault())
            defaultButton = button->text().remove(u'&');
        yesLeftOfNo = box->button(QMessageBox::Yes)->x() < box->button(QMessageBox::No)->x();
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        if (box->isVisible())
            box->done(-1);
    });
    const msg::Answer answer = rt.MsgBox(QStringLiteral("Сохранить варианты?"), style, {});
    QCOMPARE(yesLeftOfNo, !noFirst);
    QCOMPARE(focused, QStringLiteral("Да"));
    QCOMPARE(defaultButton, QStringLiteral("Да"));
    QCOMPARE(answer, msg::Yes);
}

void QtRuntimeTest::textFitsTheScreen_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("wraps");  // a line is wider than the screen
    const QString about =
        QStringLiteral("Генератор лотерейных номеров, версия v.6, создан на C++ и Qt.\r\n"
                       "Автор: разработчики генератора лотерейных номеров, lotto.example.org, lotto@example.org");
    const QString strayBytes = QStringLiteral(
        "Файл открыт как текст UTF-8. Байты не по правилам UTF-8 (1234567 байт) заменены знаком «\uFFFD»; при "
        "сохранении в файл будет записан этот знак. Файл открыт как текст UTF-8, байты заменены знаком.");
    for (const char* style : {"Fusion", "Windows"}) {
        QTest::addRow("%s: two lines wider than half the screen", style) << style << about << false;
        QTest::addRow("%s: a line wider than the screen", style) << style << strayBytes << true;
    }
}

// A line wider than half the screen stays one line: the text is as wide as its longest line.
// A line wider than the screen wraps within it, every word shown.
void QtRuntimeTest::textFitsTheScreen()
{
    QFETCH(QString, style);
    QFETCH(QString, prompt);
    QFETCH(bool, wraps);
    QApplication::setStyle(style);
    QtRuntime rt;
    int textWidth = 0, textHeight = 0, neededHeight = 0, widestLine = 0, boxWidth = 0, room = 0;
    bool textInsideBox = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QLabel* label = textLabelOf(*box)) {
            textWidth = label->width();
            textHeight = label->height();
            neededHeight = label->heightForWidth(label->width());
            textInsideBox = box->rect().contains(label->geometry());
            for (const QString& line : prompt.split(QStringLiteral("\r\n")))
                widestLine = std::max(widestLine, label->fontMetrics().horizontalAdvance(line));
        }
        boxWidth = box->frameGeometry().width();
        room = box->screen()->availableGeometry().width();
        box->done(0);
    });
    rt.MsgBox(prompt, msg::OkOnly, {});
    QVERIFY(widestLine > 0);
    QVERIFY2(boxWidth <= room, qPrintable(QStringLiteral("box %1 > screen %2").arg(boxWidth).arg(room)));
    QCOMPARE(widestLine > room, wraps);
    QVERIFY(textInsideBox);
    if (!wraps)
        QVERIFY2(textWidth >= widestLine, qPrintable(QStringLiteral("%1 < %2").arg(textWidth).arg(widestLine)));
    QVERIFY2(textHeight >= neededHeight, qPrintable(QStringLiteral("%1 < %2").arg(textHeight).arg(neededHeight)));
}

// The window a box was shown over is active again once the box has gone, even when another
// window took the focus as the box closed (as window managers do with the program's other
// window, and as with no window manager nothing gives it back).
void QtRuntimeTest::focusReturnsAfterAMessageBox()
{
    QWidget owner;
    QWidget other;
    owner.show();
    other.show();
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QtRuntime rt;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        box->done(0);
        other.activateWindow();
    });
    rt.MsgBox(QStringLiteral("Вариантов для сохранения нет."), msg::OkOnly, {});
    QTRY_COMPARE(QApplication::activeWindow(), &owner);
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), &owner);
}

// The dialog stays away from a job done in less than about half a second; one that goes on
// longer shows it, in Russian and modal to the whole program, and its cancel button stops
// the job.
void QtRuntimeTest::progressOfALongJob()
{
    QtRuntime rt;
    const auto shownDialogs = [] {
        int shown = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            shown += qobject_cast<QProgressDialog*>(widget) && widget->isVisible();
        return shown;
    };
    {
        const std::unique_ptr<Progress> quick = rt.startProgress(QStringLiteral("Открывается файл"), 10);
        QVERIFY(quick->advance(10));
        QCOMPARE(shownDialogs(), 0);
    }
    const std::unique_ptr<Progress> slow = rt.startProgress(QStringLiteral("Открывается файл\nбольшой.txt"), 100);
    QElapsedTimer clock;
    clock.start();
    qint64 done = 0;
    while (shownDialogs() == 0 && clock.elapsed() < 5000) {
        QTest::qWait(20);
        QVERIFY(slow->advance(++done));
    }
    QCOMPARE(shownDialogs(), 1);
    QProgressDialog* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<QProgressDialog*>(widget); progress && progress->isVisible())
            shown = progress;
    }
    QVERIFY(shown);
    QCOMPARE(shown->labelText(), QStringLiteral("Открывается файл\nбольшой.txt"));
    QCOMPARE(shown->windowTitle(), QStringLiteral("Генератор лотерейных номеров"));
    QCOMPARE(shown->windowModality(), Qt::ApplicationModal);
    auto* cancel = shown->findChild<QAbstractButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
    cancel->click();
    QVERIFY(!slow->advance(done + 1));
}

QTEST_MAIN(QtRuntimeTest)
#include "test_qt_runtime.moc"
