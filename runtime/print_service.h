// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QStringList>

class QPrinter;
class QWidget;

// The printer and its dialog. They live in a module of their own (printing/), which the
// program loads when it first prints, so that Qt's print support is not loaded, relocated
// and kept in memory by every start-up that never prints.
class PrintService {
public:
    virtual ~PrintService() = default;

    // The printer that the dialog sets up, made when first asked for: finding the system's
    // printers takes time.
    virtual QPrinter& printer() = 0;

    // The print dialog: the number of copies chosen, nothing when cancelled. The printer is
    // left to print every page once; the caller prints the copies itself.
    virtual std::optional<int> showDialog(QWidget* parent) = 0;

    // Prints the lines as one document named name (see printLines).
    virtual void print(const QString& name, const QStringList& lines) = 0;
};

// The module's base name (QLibrary adds the platform's prefix and suffix) and the function
// it exports, which makes its service.
inline constexpr char kPrintModuleName[] = "lottery-printing";
inline constexpr char kMakePrintServiceName[] = "lotteryMakePrintService";
using MakePrintService = PrintService* (*)();
