// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ticket/cross.h"

// Ticket A: 5 of 36 and 6 of 45, pictures at the window's corner; numbers 1..45.
extern const TicketGrid kTicketA;

// Ticket B: the four foreign lotteries, pictures at 120, 120; numbers 1..70.
extern const TicketGrid kTicketB;
