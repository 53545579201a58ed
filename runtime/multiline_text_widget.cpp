// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/multiline_text_widget.h"

#include <QDropEvent>
#include <QMimeData>

namespace {

bool holdsData(const QMimeData* source) { return source && !source->formats().isEmpty(); }

}  // namespace

MultiLineTextWidget::MultiLineTextWidget(QWidget* parent) : QPlainTextEdit(parent) {}

bool MultiLineTextWidget::canInsertFromMimeData(const QMimeData* source) const
{
    return holdsData(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void MultiLineTextWidget::insertFromMimeData(const QMimeData* source)
{
    if (holdsData(source) && (!pasteCheck_ || pasteCheck_(source->text())))
        QPlainTextEdit::insertFromMimeData(source);
}

void MultiLineTextWidget::dropEvent(QDropEvent* event)
{
    if (pasteCheck_ && holdsData(event->mimeData()) && !pasteCheck_(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dropEvent(event);
}
