// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/print_document.h"

#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextLayout>

void PrintDocument::Print(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    lines_ += text.split(lineEnd);
}

void PrintDocument::EndDoc()
{
    printer_.setDocName(name_);
    QPainter painter;
    if (!painter.begin(&printer_))
        return;
    const qreal pageWidth = printer_.width();
    const qreal pageHeight = printer_.height();
    qreal y = 0;
    for (const QString& line : lines_) {
        // Measured in the printer's resolution; each row of the line goes where there is room.
        QTextLayout layout(line, painter.font(), &printer_);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
            row.setLineWidth(pageWidth);
        layout.endLayout();
        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine row = layout.lineAt(index);
            if (y > 0 && y + row.height() > pageHeight) {
                if (!printer_.newPage())
                    return;
                y = 0;
            }
            row.draw(&painter, QPointF(0, y - row.y()));
            y += row.height();
        }
    }
    painter.end();
}
