// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class Runtime;

// One print document: each Print adds a string followed by a line end, and EndDoc hands
// the whole to the runtime's printer as one document of that name (Runtime::print).
class PrintDocument {
public:
    PrintDocument(Runtime& rt, const QString& name) : rt_(rt), name_(name) {}

    void Print(const QString& text);
    void EndDoc();

private:
    Runtime& rt_;
    QString name_;
    QStringList lines_;
};
