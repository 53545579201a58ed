// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include <QString>

// The variant slots: the variant boxes Text(0)..Text(17) and their stored lines.
inline constexpr int kVariantSlots = 18;

// The module state of the main window. Every field starts at its zero value: empty text,
// an empty optional value, 0.
struct Form1State {
    std::array<QString, kVariantSlots> VariantLines;  // slot k: the text last written into variant box Text(k)
    QString Num1Str, Num2Str, Num3Str, Num4Str, Num5Str;
    QString Num6Str;    // sixth main number (6 of 45), or the first extra of the two-extra lotteries
    QString Extra2Str;  // the extra number shown in Text(18)
    QString LotteryTitle;
    std::optional<qint16> Num1Val, Num2Val, Num3Val, Num4Val, Num5Val;
    qint16 Num6Val = 0;
    qint16 MainTop = 0;   // one above the highest main number; also the last message-box answer
    qint16 ExtraTop = 0;  // one above the highest extra number
    qint16 TickCount = 0;
    qint16 Drawn = 0;  // the candidate drawn last
    qint16 Idx = 0;    // the loop index shared by every walk over the variant boxes
};
