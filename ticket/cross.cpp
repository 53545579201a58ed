// SPDX-License-Identifier: GPL-3.0-or-later
#include "ticket/cross.h"

// Turns a ticket number into the two diagonals of its cell, unless the grid lists lines of its own
// for that number.
std::optional<Cross> crossOf(const TicketGrid& grid, std::optional<qint16> number)
{
    if (!number || *number < 1 || *number > grid.highest)
        return std::nullopt;
    const int n = *number;
    for (const CrossException& e : grid.exceptions)
        if (e.number == n)
            return e.cross;
    const int columnCount = int(grid.columns.size());
    // With 9 columns, number 20 gives 19 % 9 = 1 and 19 / 9 = 2: second column, third row.
    const TwipRange& x = grid.columns[(n - 1) % columnCount];
    const TwipRange& y = grid.rows[(n - 1) / columnCount];
    return Cross{{float(x.from), float(y.from), float(x.to), float(y.to)},
                 {float(x.from), float(y.to), float(x.to), float(y.from)}};
}
