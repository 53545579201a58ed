// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;
class QKeySequence;
class QWidget;

// The access keys of captions (the letter after "&", pressed with Alt) are underlined only
// while Alt is held, as desktop styles do, so that the windows look as designed at rest.
// Open menus keep the style's own underlines. Call once, before the first window is made.
void underlineAccessKeysWhileAltIsHeld(QApplication& app);

// Gives a control whose caption cannot show an access key (a button with a picture, a
// label that acts when clicked) a key that clicks it.
void setAccessKey(QWidget& control, const QKeySequence& key);
