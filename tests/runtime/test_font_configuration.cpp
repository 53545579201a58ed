// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the font configuration on its own thread: Qt finds the fonts whether it asks for
// one before the reading is over or after it, and whether or not the reader was told that
// the application exists (and so fills the font database meanwhile).
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

#include "runtime/font_configuration.h"

class FontConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void fontsResolveDuringAndAfterTheReading_data();
    void fontsResolveDuringAndAfterTheReading();
};

void FontConfigurationTest::fontsResolveDuringAndAfterTheReading_data()
{
    QTest::addColumn<bool>("told");
    QTest::newRow("told of the application") << true;
    QTest::newRow("never told") << false;
}

void FontConfigurationTest::fontsResolveDuringAndAfterTheReading()
{
    QFETCH(bool, told);
    FontConfigurationReader reader;
    int argc = 1;
    char name[] = "test_font_configuration";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    if (told)
        reader.applicationCreated();
    // Asked for at once, most likely while the reader is still at it.
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family(), QStringLiteral("Liberation Sans"));
    reader.wait();
    reader.wait();  // once over, waiting again returns at once
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Liberation Sans Narrow"))).family(),
             QStringLiteral("Liberation Sans Narrow"));
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
}

QTEST_APPLESS_MAIN(FontConfigurationTest)
#include "test_font_configuration.moc"
