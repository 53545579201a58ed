#include "runtime/multiline_text_box.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include "runtime/control.h"

namespace {

// The box keeps its lines as paragraphs; the program sees them ended by CR LF.
QString withLineEnds(QString text) { return text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n")); }

// Changes one property of the box's font, keeping the others.
template <typename Change>
void changeFont(QPlainTextEdit* edit, Change change)
{
    QFont font = edit->font();
    change(font);
    edit->setFont(font);
}

}  // namespace

QString MultiLineTextBox::text() const { return withLineEnds(edit_->document()->toRawText()); }
void MultiLineTextBox::setText(const QString& text) { edit_->setPlainText(text); }

QString MultiLineTextBox::selText() const { return withLineEnds(edit_->textCursor().selectedText()); }
void MultiLineTextBox::setSelText(const QString& text)
{
    QTextCursor cursor = edit_->textCursor();
    cursor.insertText(text);
    edit_->setTextCursor(cursor);
}

QString MultiLineTextBox::fontName() const { return edit_->font().family(); }
void MultiLineTextBox::setFontName(const QString& name)
{
    changeFont(edit_, [&name](QFont& f) { f.setFamily(name); });
}
float MultiLineTextBox::fontSize() const { return float(edit_->font().pointSizeF()); }
void MultiLineTextBox::setFontSize(float points)
{
    changeFont(edit_, [points](QFont& f) { f.setPointSizeF(points); });
}
bool MultiLineTextBox::fontBold() const { return edit_->font().bold(); }
void MultiLineTextBox::setFontBold(bool on)
{
    changeFont(edit_, [on](QFont& f) { f.setBold(on); });
}
bool MultiLineTextBox::fontItalic() const { return edit_->font().italic(); }
void MultiLineTextBox::setFontItalic(bool on)
{
    changeFont(edit_, [on](QFont& f) { f.setItalic(on); });
}

int MultiLineTextBox::left() const { return Control(edit_).left(); }
int MultiLineTextBox::top() const { return Control(edit_).top(); }
int MultiLineTextBox::width() const { return Control(edit_).width(); }
int MultiLineTextBox::height() const { return Control(edit_).height(); }
void MultiLineTextBox::setLeft(int twips) { Control(edit_).setLeft(twips); }
void MultiLineTextBox::setTop(int twips) { Control(edit_).setTop(twips); }
void MultiLineTextBox::setWidth(int twips) { Control(edit_).setWidth(twips); }
void MultiLineTextBox::setHeight(int twips) { Control(edit_).setHeight(twips); }
