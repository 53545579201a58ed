// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QPrinter;

// Exported by the printing module for the tests, which print without the program.
#ifdef LOTTERY_PRINTING_MODULE
#define LOTTERY_PRINTING_API Q_DECL_EXPORT
#else
#define LOTTERY_PRINTING_API Q_DECL_IMPORT
#endif

// Hands the lines to the printer as one document named name (the print job's name, and a
// PDF's title), in the printer's default font, line after line, a line too long for the
// page wrapping onto the next, and onto as many pages as it needs. A printer that cannot
// start prints nothing.
LOTTERY_PRINTING_API void printLines(QPrinter& printer, const QString& name, const QStringList& lines);
