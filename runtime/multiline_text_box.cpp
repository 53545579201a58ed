// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/multiline_text_box.h"

#include <algorithm>
#include <utility>

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "runtime/handle_binding.h"

namespace {

// The box keeps its lines as paragraphs; the program sees them ended by CR LF. The text
// grows once and is rewritten from its end backwards in its own buffer, so that a long text
// is neither copied whole again nor moved for every thousand lines, as QString::replace does.
QString withLineEnds(QString text)
{
    // Counted by indexOf, which searches many characters at a time; count() takes them one by one.
    qsizetype lines = 0;
    for (qsizetype at = text.indexOf(QChar::ParagraphSeparator); at >= 0;
         at = text.indexOf(QChar::ParagraphSeparator, at + 1))
        ++lines;
    qsizetype from = text.size();
    qsizetype to = from + lines;
    text.resize(to);
    QChar* data = text.data();
    while (from < to) {  // equal once no separator is left before them
        const QChar c = data[--from];
        if (c == QChar::ParagraphSeparator) {
            data[--to] = u'\n';
            data[--to] = u'\r';
        } else {
            data[--to] = c;
        }
    }
    return text;
}

// The undo step of a replacement of the whole text: undone, it brings back the text that the
// replacement took away; redone, the text it put in. It holds only the one of the two that
// is not shown, taking the other as it goes.
class ReplacementStep : public QAbstractUndoItem {
public:
    ReplacementStep(QTextDocument* document, QString replaced) : document_(document), other_(std::move(replaced)) {}
    void undo() override { swap(); }
    void redo() override { swap(); }

private:
    // Runs inside the document's own undo or redo, which records nothing meanwhile.
    void swap()
    {
        QString shown = document_->toRawText();
        QTextCursor cursor(document_);
        cursor.select(QTextCursor::Document);
        cursor.insertText(other_);
        other_ = std::move(shown);
    }

    QTextDocument* document_;
    QString other_;
};

// Changes one property of the box's font, keeping the others.
template <typename Change>
void changeFont(QPlainTextEdit* edit, Change change)
{
    QFont font = edit->font();
    change(font);
    edit->setFont(font);
}

}  // namespace

MultiLineTextBox::MultiLineTextBox(QPlainTextEdit* edit) : ControlHandle("MultiLineTextBox", edit), edit_(edit) {}
QPlainTextEdit* MultiLineTextBox::edit() const { return &boundObject(edit_, kind()); }

QString MultiLineTextBox::text() const { return withLineEnds(rawText()); }
QString MultiLineTextBox::rawText() const { return edit()->document()->toRawText(); }
void MultiLineTextBox::setText(const QString& text) { edit()->setPlainText(text); }
void MultiLineTextBox::replaceText(const QString& text)
{
    QTextDocument* document = edit()->document();
    QString replaced = rawText();
    // Written anew, the document lets go of its history and of its store of every text it has
    // held, which it keeps while undo is on, even once the history is cleared; the one step
    // that the replacement adds keeps the text it replaced.
    edit()->setPlainText(text);
    if (document->isUndoRedoEnabled())
        document->appendUndoItem(new ReplacementStep(document, std::move(replaced)));
}
bool MultiLineTextBox::isEmpty() const { return edit()->document()->isEmpty(); }

bool MultiLineTextBox::appendText(const QString& text, const std::function<bool(qsizetype added)>& goOn)
{
    constexpr qsizetype kPiece = 1 << 20;  // characters
    QTextDocument* document = edit()->document();
    const bool undoable = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    const int start = end.position();
    bool whole = true;
    for (qsizetype at = 0; at < text.size() && whole;) {
        // A piece ends after a line end. A line longer than a piece goes in whole: the box lays
        // a line out again each time characters join it, which for a long line added a piece
        // at a time would take a time growing with the square of its length.
        qsizetype next = std::min(at + kPiece, text.size());
        if (next < text.size()) {
            const qsizetype lineEnd = text.lastIndexOf(u'\n', next - 1);
            const qsizetype wholeLineEnd = lineEnd >= at ? lineEnd : text.indexOf(u'\n', next);
            next = wholeLineEnd < 0 ? text.size() : wholeLineEnd + 1;
        }
        end.insertText(text.sliced(at, next - at));
        at = next;
        whole = goOn(at);
    }
    if (!whole) {
        end.setPosition(start, QTextCursor::KeepAnchor);
        end.removeSelectedText();
    }
    document->setUndoRedoEnabled(undoable);
    return whole;
}

QString MultiLineTextBox::selText() const { return withLineEnds(edit()->textCursor().selectedText()); }
void MultiLineTextBox::setSelText(const QString& text)
{
    QTextCursor cursor = edit()->textCursor();
    cursor.insertText(text);
    edit()->setTextCursor(cursor);
}

QString MultiLineTextBox::fontName() const { return edit()->font().family(); }
void MultiLineTextBox::setFontName(const QString& name)
{
    changeFont(edit(), [&name](QFont& f) { f.setFamily(name); });
}
float MultiLineTextBox::fontSize() const { return float(edit()->font().pointSizeF()); }
void MultiLineTextBox::setFontSize(float points)
{
    changeFont(edit(), [points](QFont& f) { f.setPointSizeF(points); });
}
bool MultiLineTextBox::fontBold() const { return edit()->font().bold(); }
void MultiLineTextBox::setFontBold(bool on)
{
    changeFont(edit(), [on](QFont& f) { f.setBold(on); });
}
bool MultiLineTextBox::fontItalic() const { return edit()->font().italic(); }
void MultiLineTextBox::setFontItalic(bool on)
{
    changeFont(edit(), [on](QFont& f) { f.setItalic(on); });
}
