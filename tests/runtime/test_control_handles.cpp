// SPDX-License-Identifier: GPL-3.0-or-later
// Control handles reach the widget they were made from, and one used before it is bound
// stops the program with a message naming its kind instead of following a null pointer.
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include "runtime/clickable_label.h"
#include "runtime/command_button.h"
#include "runtime/controls.h"
#include "runtime/drawing_surface.h"
#include "runtime/multiline_text_box.h"
#include "runtime/picture_label.h"
#include "runtime/text_box_widget.h"
#include "runtime/timer.h"

namespace {

// One use of an unbound handle of each kind, run in a child process.
const std::map<std::string, std::function<void()>>& unboundUses()
{
    static const std::map<std::string, std::function<void()>> uses{
        {"TextBox", [] { TextBox().setText(QStringLiteral("1")); }},
        {"Label", [] { (void)Label().caption(); }},
        {"Button", [] { (void)Button().visible(); }},
        {"Picture", [] { (void)Picture().left(); }},
        {"MultiLineTextBox", [] { (void)MultiLineTextBox().text(); }},
        {"MenuItem", [] { MenuItem().setChecked(true); }},
        {"Window", [] { Window().hide(); }},
        {"Canvas", [] { Canvas().Cls(); }},
        {"Timer", [] { Timer().setEnabled(true); }},
    };
    return uses;
}

}  // namespace

class ControlHandlesTest : public QObject {
    Q_OBJECT
private slots:
    void handlesReachTheirWidgets();
    void unboundHandleStopsTheProgram_data();
    void unboundHandleStopsTheProgram();
};

void ControlHandlesTest::handlesReachTheirWidgets()
{
    QWidget window;
    auto* box = new TextBoxWidget(&window);
    auto* label = new ClickableLabel(&window);
    auto* button = new CommandButton(&window);
    auto* picture = new PictureLabel(&window);
    auto* edit = new QPlainTextEdit(&window);
    QCOMPARE(TextBox(box).box(), box);
    QCOMPARE(TextBox(box).widget(), box);
    QCOMPARE(Label(label).label(), label);
    QCOMPARE(Button(button).button(), button);
    QCOMPARE(Picture(picture).pictureLabel(), picture);
    QCOMPARE(MultiLineTextBox(edit).edit(), edit);

    // A copy reaches the same widget.
    TextBox copy = TextBox(box);
    copy.setText(QStringLiteral("7"));
    QCOMPARE(box->text(), QStringLiteral("7"));
}

void ControlHandlesTest::unboundHandleStopsTheProgram_data()
{
    QTest::addColumn<QString>("kind");
    for (const auto& [kind, use] : unboundUses())
        QTest::newRow(kind.c_str()) << QString::fromStdString(kind);
}

void ControlHandlesTest::unboundHandleStopsTheProgram()
{
    QFETCH(QString, kind);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--use-unbound"), kind});
    QVERIFY(child.waitForFinished(30000));
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, "the child went on");
    const QString message = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(message.contains(QStringLiteral("a %1 handle was used before it was bound").arg(kind)),
             qPrintable(message));
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--use-unbound") == 0) {
        unboundUses().at(argv[2])();
        return 0;  // reached only if the handle let itself be used
    }
    ControlHandlesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_control_handles.moc"
