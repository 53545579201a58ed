// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's faces on Windows, run under Wine with Windows' own platform plugin in a
// prefix that has the faces Windows has (designed_faces.sh): each control gets the face it
// was designed with where the system has it, and Arial Narrow, which Windows lacks, the
// narrow face that the program's folder holds.
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "mainwin/fonts.h"
#include "mainwin/form1.h"
#include "notepad/notepad.h"
#include "support/scripted_runtime.h"

class WindowsFontsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsGetTheirFaces_data();
    void controlsGetTheirFaces();
    void narrowFaceComesFromTheProgramsFolder();
};

void WindowsFontsTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("windows"), "not on Windows' own platform plugin");
    const QStringList families = QFontDatabase::families();
    for (const char* face : {"Arial", "Tahoma", "MS Sans Serif"})
        QVERIFY2(families.contains(QLatin1String(face)), face);
    QVERIFY2(!families.contains(QLatin1String("Arial Narrow")), "the system has Arial Narrow");
    installFontSubstitutes();
}

void WindowsFontsTest::controlsGetTheirFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    const struct {
        const char* name;
        const char* face;
        bool bold;
    } rows[] = {
        {"Text19", "Arial", true},
        {"shar1", "Arial", true},
        {"Text(18)", "Arial", true},
        {"Text(0)", "Tahoma", true},
        {"Label6", "Tahoma", true},
        {"Label4", "Tahoma", true},
        {"Knopka559", "MS Sans Serif", true},
        {"Knopka", "MS Sans Serif", false},
        {"box", "MS Sans Serif", true},
        {"Label5", "MS Sans Serif", false},
        {"Label1", "Liberation Sans Narrow", true},
        {"Label3", "Liberation Sans Narrow", true},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.face) << row.bold;
}

void WindowsFontsTest::controlsGetTheirFaces()
{
    QFETCH(QString, name);
    QFETCH(QString, face);
    QFETCH(bool, bold);
    ScriptedRuntime rt;
    Notepad notepad(rt);
    Form1 form(rt, notepad);
    const auto* widget = form.findChild<QWidget*>(name);
    QVERIFY(widget);
    const QFontInfo info(widget->font());
    QCOMPARE(info.family(), face);
    QCOMPARE(info.bold(), bold);
}

// Wine also shows the Linux host's narrow face, which Windows has not: what must hold is
// that the program loaded its own copies, the regular and the bold one.
void WindowsFontsTest::narrowFaceComesFromTheProgramsFolder()
{
    QStringList loaded;
    for (int id = 0; !QFontDatabase::applicationFontFamilies(id).isEmpty(); ++id)
        loaded += QFontDatabase::applicationFontFamilies(id);
    QCOMPARE(loaded, QStringList({"Liberation Sans Narrow", "Liberation Sans Narrow"}));
}

QTEST_MAIN(WindowsFontsTest)
#include "test_windows_fonts.moc"
