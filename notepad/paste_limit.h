// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QStringView>
#include <QtGlobal>

#include "notepad/file_reading.h"

// The size of a text as a save writes it: its bytes in UTF-8 with every line end (CR LF,
// a lone CR or LF, a paragraph separator) as CR LF, and its line ends.
struct SavedSize {
    qint64 bytes = 0;
    qint64 lineEnds = 0;
};
SavedSize savedSizeOf(QStringView text);

// Why pasting text of the size pasted in place of replaced, in a text of the size text,
// would make a file that the notepad's own open refuses (TooLarge or TooManyLines); nothing
// when the text still fits.
std::optional<OpenFailure> pasteBeyondLimits(SavedSize text, SavedSize replaced, SavedSize pasted);
