// SPDX-License-Identifier: GPL-3.0-or-later
// A program without its printing module beside it (a broken installation): printing says
// so, and nothing is printed.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "runtime/qt_runtime.h"

class PrintModuleMissingTest : public QObject {
    Q_OBJECT
private slots:
    void printingSaysItIsNotAvailable();
};

void PrintModuleMissingTest::printingSaysItIsNotAvailable()
{
    QtRuntime rt;
    QWidget owner;
    owner.show();
    rt.setDialogParent(&owner);
    QVERIFY(!rt.printService());

    QString shownText;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownText = box->text();
        box->accept();
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Printing is not available: ")));
    QCOMPARE(rt.ShowPrinter(), std::nullopt);
    QVERIFY2(shownText.startsWith(QStringLiteral("Печать недоступна")), qPrintable(shownText));
    rt.print(QStringLiteral("Блокнот"), {QStringLiteral("1 2 3")});  // does nothing, and does not crash
}

QTEST_MAIN(PrintModuleMissingTest)
#include "test_print_module_missing.moc"
