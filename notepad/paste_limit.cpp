// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/paste_limit.h"

#include <algorithm>

SavedSize savedSizeOf(QStringView text)
{
    SavedSize size;
    const qsizetype length = text.size();
    qsizetype lineStart = 0;
    // A line ends before the line end that starts at lineEnd; the next starts at next.
    const auto endLine = [&](qsizetype lineEnd, qsizetype next) {
        const qint64 line = lineEnd - lineStart;
        if (size.lineEnds == 0)
            size.firstLine = line;
        size.longestLine = std::max(size.longestLine, line);
        ++size.lineEnds;
        size.bytes += 2;
        lineStart = next;
    };
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            if (c == u'\r' || c == u'\n') {
                const qsizetype lineEnd = i;
                if (c == u'\r' && i + 1 < length && text[i + 1] == u'\n')
                    ++i;
                endLine(lineEnd, i + 1);
            } else {
                size.bytes += 1;
            }
        } else if (c < 0x800) {
            size.bytes += 2;
        } else if (c == QChar::ParagraphSeparator) {
            endLine(i, i + 1);
        } else if (QChar::isHighSurrogate(c) && i + 1 < length && text[i + 1].isLowSurrogate()) {
            ++i;
            size.bytes += 4;
        } else {
            size.bytes += 3;
        }
    }
    size.lastLine = length - lineStart;
    size.longestLine = std::max(size.longestLine, size.lastLine);
    if (size.lineEnds == 0)
        size.firstLine = size.lastLine;
    return size;
}

// A save ends the text with one more line end, which makes the last line one. The pasted
// text's first line joins what stands before it, its last line what stands after it.
std::optional<OpenFailure> pasteBeyondLimits(SavedSize text, SavedSize replaced, SavedSize pasted, LineAround around)
{
    const qint64 lineEnds = text.lineEnds - replaced.lineEnds + pasted.lineEnds + 1;
    const qint64 bytes = text.bytes - replaced.bytes + pasted.bytes + 2;
    const qint64 longestLine =
        pasted.lineEnds == 0
            ? around.before + pasted.firstLine + around.after
            : std::max({around.before + pasted.firstLine, pasted.longestLine, pasted.lastLine + around.after});
    if (lineEnds > kMostNotepadLines)
        return OpenFailure::TooManyLines;
    if (bytes > kLargestNotepadFile)
        return OpenFailure::TooLarge;
    if (longestLine > kLongestNotepadLine)
        return OpenFailure::LineTooLong;
    return std::nullopt;
}
