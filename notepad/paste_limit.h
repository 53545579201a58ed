// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QStringView>
#include <QtGlobal>

#include "notepad/file_reading.h"

// The size of a text as a save writes it: its bytes in UTF-8 with every line end (CR LF,
// a lone CR or LF, a paragraph separator) as CR LF, and its line ends; and its lines'
// lengths in UTF-16 units: the longest, the first (before the first line end) and the last
// (after the last one).
struct SavedSize {
    qint64 bytes = 0;
    qint64 lineEnds = 0;
    qint64 longestLine = 0;
    qint64 firstLine = 0;
    qint64 lastLine = 0;
};
SavedSize savedSizeOf(QStringView text);

// The characters of the lines a paste joins: before the start of what it replaces, on that
// line, and after its end, on that one.
struct LineAround {
    qint64 before = 0;
    qint64 after = 0;
};

// Why pasting text of the size pasted in place of replaced, in a text of the size text,
// would make a file that the notepad's own open refuses (TooLarge, TooManyLines or
// LineTooLong); nothing when the text still fits.
std::optional<OpenFailure> pasteBeyondLimits(SavedSize text, SavedSize replaced, SavedSize pasted,
                                             LineAround around = {});
