// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

#include "runtime/controls.h"

class QPlainTextEdit;

// A handle on a multi-line text box. Its text has CR LF line ends, whichever line ends
// were written into it; every write of the text raises the box's change signal. Places
// and sizes are in twips.
class MultiLineTextBox : public ControlHandle {
public:
    MultiLineTextBox() : MultiLineTextBox(nullptr) {}
    explicit MultiLineTextBox(QPlainTextEdit* edit);

    QPlainTextEdit* edit() const;

    QString text() const;
    // The text as the box holds it, each line ended by U+2029 (QChar::ParagraphSeparator)
    // instead of CR LF, without the rewriting that text() does: for a writer that turns the
    // separators into line ends as it goes.
    QString rawText() const;
    void setText(const QString& text);
    // Replaces the whole text as one edit, which Undo takes back in one step; the caret
    // goes to the start, as after setText. The steps before it go, so that the box holds at
    // most the text shown and the one replaced last, however many replacements there are.
    void replaceText(const QString& text);
    // Adds text at the end, a piece of whole lines at a time, asking goOn after each piece with the
    // characters added so far whether to go on. Stopped, it takes the added text out again and
    // returns false. Either way the box keeps no undo steps, as after setText.
    bool appendText(const QString& text, const std::function<bool(qsizetype added)>& goOn);
    // Whether the text is empty, without building it.
    bool isEmpty() const;

    // The selected text, empty when nothing is selected. Writing it replaces the selection,
    // or goes in at the caret.
    QString selText() const;
    void setSelText(const QString& text);

    QString fontName() const;
    void setFontName(const QString& name);
    float fontSize() const;  // points
    void setFontSize(float points);
    bool fontBold() const;
    void setFontBold(bool on);
    bool fontItalic() const;
    void setFontItalic(bool on);

private:
    QPlainTextEdit* edit_;
};
