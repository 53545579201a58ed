// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/multiline_text_widget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTextCursor>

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
    if (!holdsData(source) || (pasteCheck_ && !pasteCheck_(source->text())))
        return;
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Inserted as text, as the edit menu's paste does: the box's own way builds a whole
    // document of the text first, which takes twice as long as opening a file of its size.
    QTextCursor cursor = textCursor();
    cursor.insertText(source->text());
    setTextCursor(cursor);
    ensureCursorVisible();
}

void MultiLineTextWidget::dropEvent(QDropEvent* event)
{
    if (pasteCheck_ && holdsData(event->mimeData()) && !pasteCheck_(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dropEvent(event);
}
