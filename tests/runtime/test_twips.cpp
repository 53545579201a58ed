// SPDX-License-Identifier: GPL-3.0-or-later
// A place in twips lands on the nearest pixel, 15 twips to a pixel, half a pixel rounding
// up; reading the place back gives the twips written.
#include <QTest>
#include <QWidget>

#include "runtime/twips.h"

class TwipsTest : public QObject {
    Q_OBJECT
private slots:
    void placeRoundsToTheNearestPixel_data();
    void placeRoundsToTheNearestPixel();
};

void TwipsTest::placeRoundsToTheNearestPixel_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("nothing") << 0 << 0;
    QTest::newRow("under half a pixel") << 7 << 0;
    QTest::newRow("half a pixel") << 8 << 1;
    QTest::newRow("a pixel") << 15 << 1;
    QTest::newRow("just under one and a half") << 22 << 1;
    QTest::newRow("one and a half") << 23 << 2;
    QTest::newRow("a pixel short of a whole") << 29 << 2;
    QTest::newRow("a large place, rounding down") << 9127 << 608;
    QTest::newRow("a large place, rounding up") << 9128 << 609;
}

void TwipsTest::placeRoundsToTheNearestPixel()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QWidget parent;
    auto* child = new QWidget(&parent);
    // The same value as left, top, width and height, and a second one beside it that is
    // a whole number of pixels, so that each edge is rounded on its own.
    twips::place(child, QRect(twips, twips, twips + 150, twips + 300));
    QCOMPARE(child->geometry(), QRect(pixels, pixels, pixels + 10, pixels + 20));
    QCOMPARE(twips::geometry(child), QRect(twips, twips, twips + 150, twips + 300));
}

QTEST_MAIN(TwipsTest)
#include "test_twips.moc"
