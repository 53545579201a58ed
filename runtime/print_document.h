// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QPrinter;

// One print document: each Print adds a string followed by a line end, and EndDoc hands
// the whole to the printer in the printer's default font, line after line, a line too
// long for the page wrapping onto the next, and onto as many pages as it needs. A printer
// that cannot start prints nothing. The document's name is the print job's (and a PDF's
// title).
class PrintDocument {
public:
    PrintDocument(QPrinter& printer, const QString& name) : printer_(printer), name_(name) {}

    void Print(const QString& text);
    void EndDoc();

private:
    QPrinter& printer_;
    QString name_;
    QStringList lines_;
};
