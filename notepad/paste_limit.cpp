// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/paste_limit.h"

SavedSize savedSizeOf(QStringView text)
{
    SavedSize size;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && i + 1 < length && text[i + 1] == u'\n')
                    ++i;
                ++size.lineEnds;
                size.bytes += 2;
            } else {
                size.bytes += 1;
            }
        } else if (c < 0x800) {
            size.bytes += 2;
        } else if (c == QChar::ParagraphSeparator) {
            ++size.lineEnds;
            size.bytes += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < length && text[i + 1].isLowSurrogate()) {
            ++i;
            size.bytes += 4;
        } else {
            size.bytes += 3;
        }
    }
    return size;
}

// A save ends the text with one more line end, which makes the last line one.
std::optional<OpenFailure> pasteBeyondLimits(SavedSize text, SavedSize replaced, SavedSize pasted)
{
    const qint64 lineEnds = text.lineEnds - replaced.lineEnds + pasted.lineEnds + 1;
    const qint64 bytes = text.bytes - replaced.bytes + pasted.bytes + 2;
    if (lineEnds > kMostNotepadLines)
        return OpenFailure::TooManyLines;
    if (bytes > kLargestNotepadFile)
        return OpenFailure::TooLarge;
    return std::nullopt;
}
