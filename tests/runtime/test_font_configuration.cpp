// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the font configuration on its own thread: Qt finds the fonts whether it asks for
// one before the reading is over or after it.
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

#include "runtime/font_configuration.h"

class FontConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void fontsResolveDuringAndAfterTheReading();
};

void FontConfigurationTest::fontsResolveDuringAndAfterTheReading()
{
    FontConfigurationReader reader;
    int argc = 1;
    char name[] = "test_font_configuration";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    // Asked for at once, most likely while the reader is still at it.
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family(), QStringLiteral("Liberation Sans"));
    reader.wait();
    reader.wait();  // once over, waiting again returns at once
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Liberation Sans Narrow"))).family(),
             QStringLiteral("Liberation Sans Narrow"));
}

QTEST_APPLESS_MAIN(FontConfigurationTest)
#include "test_font_configuration.moc"
