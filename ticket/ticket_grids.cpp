// SPDX-License-Identifier: GPL-3.0-or-later
// Where the crosses of each ticket fall, in window twips.
#include "ticket/ticket_grids.h"

#include <array>

namespace {

constexpr std::array<TwipRange, 6> kColumnsA{{
    {1600, 2000},  // column 1
    {2190, 2590},  // column 2
    {2780, 3170},  // column 3
    {3370, 3750},  // column 4
    {3950, 4330},  // column 5
    {4530, 4910},  // column 6
}};

constexpr std::array<TwipRange, 8> kRowsA{{
    {1150, 1500},  // row 1: 1-6
    {1690, 2040},  // row 2: 7-12
    {2220, 2560},  // row 3: 13-18
    {2730, 3089},  // row 4: 19-24
    {3260, 3610},  // row 5: 25-30
    {3800, 4150},  // row 6: 31-36
    {4300, 4640},  // row 7: 37-42
    {4830, 5180},  // row 8: 43-45
}};

// number: falling line (x1, y1) to (x2, y2), rising line (x1, y1) to (x2, y2)
constexpr std::array<CrossException, 4> kExceptionsA{{
    {15, {{2750, 2220, 3170, 2560}, {2750, 2560, 3170, 2220}}},
    {21, {{2780, 2730, 3170, 3089}, {2780, 3099, 3170, 2730}}},
    {27, {{2750, 3260, 3170, 3610}, {2750, 3610, 3170, 3260}}},
    {39, {{2750, 4300, 3170, 4640}, {2750, 4640, 3170, 4300}}},
}};

constexpr std::array<TwipRange, 8> kColumnsB{{
    {1100, 1450},  // column 1
    {1600, 2000},  // column 2
    {2190, 2590},  // column 3
    {2780, 3170},  // column 4
    {3370, 3750},  // column 5
    {3950, 4330},  // column 6
    {4530, 4910},  // column 7
    {5110, 5500},  // column 8
}};

constexpr std::array<TwipRange, 9> kRowsB{{
    {1150, 1500},  // row 1: 1-8
    {1690, 2040},  // row 2: 9-16
    {2220, 2560},  // row 3: 17-24
    {2730, 3089},  // row 4: 25-32
    {3260, 3610},  // row 5: 33-40
    {3800, 4150},  // row 6: 41-48
    {4300, 4640},  // row 7: 49-56
    {4830, 5180},  // row 8: 57-64
    {5360, 5720},  // row 9: 65-70
}};

constexpr std::array<CrossException, 9> kExceptionsB{{
    {20, {{2750, 2220, 3170, 2560}, {2750, 2560, 3170, 2220}}},
    {28, {{2780, 2730, 3170, 3089}, {2780, 3099, 3170, 2730}}},
    {36, {{2750, 3260, 3170, 3610}, {2750, 3610, 3170, 3260}}},
    {52, {{2750, 4300, 3170, 4640}, {2750, 4640, 3170, 4300}}},
    {60, {{2780, 4830, 3180, 5180}, {2780, 5180, 3180, 4830}}},
    {61, {{3370, 4830, 3770, 5180}, {3370, 5180, 3770, 4830}}},
    {62, {{3960, 4830, 4360, 5180}, {3960, 5180, 4360, 4830}}},
    {63, {{4550, 4830, 4950, 5180}, {4550, 5180, 4950, 4830}}},
    {64, {{5140, 4830, 5540, 5180}, {5140, 5180, 5540, 4830}}},
}};

}  // namespace

const TicketGrid kTicketA{kColumnsA, kRowsA, kExceptionsA, 45};
const TicketGrid kTicketB{kColumnsB, kRowsB, kExceptionsB, 70};
