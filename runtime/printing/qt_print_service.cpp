// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module: the system's printer and Qt's print dialog.
#include <memory>

#include <QPrintDialog>
#include <QPrinter>

#include "runtime/print_service.h"
#include "runtime/printing/print_lines.h"

namespace {

class QtPrintService : public PrintService {
public:
    QPrinter& printer() override
    {
        if (!printer_)
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer_;
    }

    std::optional<int> showDialog(QWidget* parent) override
    {
        QPrinter& target = printer();
        QPrintDialog dialog(&target, parent);
        // The whole text is printed every time: no page range, selection or current page.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const int copies = target.copyCount();
        // The copies follow one another in one document, so the printer must not repeat it.
        target.setCopyCount(1);
        target.setPrintRange(QPrinter::AllPages);
        return copies;
    }

    void print(const QString& name, const QStringList& lines) override { printLines(printer(), name, lines); }

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace

extern "C" Q_DECL_EXPORT PrintService* lotteryMakePrintService() { return new QtPrintService; }
