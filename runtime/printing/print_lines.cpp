// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/printing/print_lines.h"

#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

void printLines(QPrinter& printer, const QString& name, const QStringList& lines)
{
    printer.setDocName(name);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const qreal pageWidth = printer.width();
    const qreal pageHeight = printer.height();
    qreal y = 0;
    for (const QString& line : lines) {
        // Measured in the printer's resolution; each row of the line goes where there is room.
        QTextLayout layout(line, painter.font(), &printer);
        layout.beginLayout();
        // The width set decides how much text a row takes, so it must come before the next
        // createLine.
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
            row.setLineWidth(pageWidth);
        layout.endLayout();
        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine row = layout.lineAt(index);
            // With a page height of 1000, a row of 40 at y 980 starts a new page. A row taller
            // than the page, at y 0, leaves no blank page before it.
            if (y > 0 && y + row.height() > pageHeight) {
                if (!printer.newPage())
                    return;
                y = 0;
            }
            // Drawing adds the row's own y, so it is subtracted here.
            row.draw(&painter, QPointF(0, y - row.y()));
            y += row.height();
        }
    }
    painter.end();
}
