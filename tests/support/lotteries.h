// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QTest>

#include "core/lottery_modes.h"

Q_DECLARE_METATYPE(Lottery)

// One test row a lottery: the lottery, its highest main number, its highest extra number
// (0 without extras) and how many extras its line carries.
inline void addLotteryRows()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::addColumn<int>("mainHighest");
    QTest::addColumn<int>("extraHighest");
    QTest::addColumn<int>("extras");
    QTest::newRow("6 из 45") << Lottery::SixOf45 << 45 << 0 << 0;
    QTest::newRow("5 из 36") << Lottery::FiveOf36 << 36 << 4 << 1;
    QTest::newRow("EuroMillions") << Lottery::EuroMillions << 50 << 12 << 2;
    QTest::newRow("EuroJackpot") << Lottery::EuroJackpot << 50 << 10 << 2;
    QTest::newRow("PowerBall") << Lottery::PowerBall << 69 << 26 << 1;
    QTest::newRow("MegaMillions") << Lottery::MegaMillions << 70 << 25 << 1;
}
