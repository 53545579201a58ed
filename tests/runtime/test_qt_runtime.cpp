// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime the program runs on: real Qt message boxes, answered by pressing their buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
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
    void longLinesAreNotWrapped();
    void focusReturnsAfterAMessageBox();
    void progressOfALongJob();
};

void QtRuntimeTest::initTestCase() { installRussianTranslation(*QCoreApplication::instance()); }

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

// A line longer than half the screen stays one line: the text is as wide as that line.
void QtRuntimeTest::longLinesAreNotWrapped()
{
    const QString first = QStringLiteral("Генератор лотерейных номеров, версия v.6, создан на C++ и Qt.");
    const QString second = QStringLiteral("Автор: разработчики генератора лотерейных номеров, lotto.example.org, "
                                          "lotto@example.org");
    QtRuntime rt;
    int textWidth = 0;
    int widestLine = 0;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            textWidth = label->width();
            widestLine =
                std::max(label->fontMetrics().horizontalAdvance(first), label->fontMetrics().horizontalAdvance(second));
        }
        box->done(0);
    });
    rt.MsgBox(first + QStringLiteral("\r\n") + second, msg::OkOnly, {});
    QVERIFY(widestLine > 0);
    QVERIFY2(textWidth >= widestLine, qPrintable(QStringLiteral("%1 < %2").arg(textWidth).arg(widestLine)));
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
