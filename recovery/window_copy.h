// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "recovery/recovery_copy.h"

struct Form1Module;
class Notepad;

// The lottery that the window's layout shows: its ticket picture, and for the ticket that
// two lotteries share, the other one named by the toggle label.
Lottery laidOutLottery(Form1Module& m);

// What the windows hold now. The notepad's text is read only when notepadText is true;
// otherwise it is taken from previous (the text last copied).
RecoveryCopy copyOfWindows(Form1Module& m, Notepad& notepad, bool notepadText, const RecoveryCopy& previous);

// Whether a normal exit would ask about anything in the copy: variants, or notepad text.
bool worthKeeping(const RecoveryCopy& copy);

// Brings the windows back to the copy: layOut lays out its lottery (which empties the list
// and sets the counter to 0), then the boxes, lines and counter go back, and the notepad
// is shown with its text, caption, file name and changed flag when it was open.
void restoreWindows(const RecoveryCopy& copy, Form1Module& m, Notepad& notepad,
                    const std::function<void(Lottery)>& layOut);
