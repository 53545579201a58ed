#pragma once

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
    void setText(const QString& text);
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
