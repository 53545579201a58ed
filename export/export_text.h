#pragma once

#include <array>

#include <QString>

// The text an export puts into the notepad: the title, the eighteen stored variant lines
// (an empty slot gives an empty line), each of these nineteen lines ended by CR LF, then
// "Data" directly followed by the date and the time, with no line end after it.
QString exportText(const QString& title, const std::array<QString, 18>& variantLines, const QString& date,
                   const QString& time);
