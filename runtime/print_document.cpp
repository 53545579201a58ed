// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/print_document.h"

#include <QRegularExpression>

#include "runtime/runtime.h"

void PrintDocument::Print(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // Text ending in a line end adds an empty last line; empty text adds one empty line.
    lines_ += text.split(lineEnd);
}

void PrintDocument::EndDoc() { rt_.print(name_, lines_); }
