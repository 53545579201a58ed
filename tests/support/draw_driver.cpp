// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/draw_driver.h"

#include "runtime/conversions.h"

// Val gives 0 for an empty box, so the result keeps one entry for each box.
QList<int> DrawDriver::numbers(std::initializer_list<TextBox*> boxes)
{
    QList<int> result;
    for (TextBox* box : boxes)
        result.append(int(Val(box->text())));
    return result;
}

// Six-ball lotteries use boxes 1 to 6, the others 7 to 11.
QList<int> DrawDriver::mainNumbers()
{
    if (sixBalls())
        return numbers({&m.shar1, &m.shar2, &m.shar3, &m.shar4, &m.shar5, &m.shar6});
    return numbers({&m.shar7, &m.shar8, &m.shar9, &m.shar10, &m.shar11});
}
