// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers are told of the runtime's own controls, where Qt's interfaces fall
// short: a one-line text box's text in one run of attributes (read whole), a label that
// acts when clicked with a press action, a label wholly covered by an opaque one in front
// as not showing, a picture's description in its name (flat review reads names), and an
// announcement as a notification. Installed once, before the first interface is asked for.
void installAccessibleInterfaces();
