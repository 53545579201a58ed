// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad's font command: the face, size, bold and italic chosen in the font dialog go
// to the text box; a cancel changes nothing.
#include <QFontInfo>
#include <QPlainTextEdit>

#include "notepad/frm_medit.h"
#include "runtime/runtime.h"

namespace {

// The font the box really shows: its face is what the name it asks for ("Arial") resolves
// to, which the dialog lists, so that OK without a change keeps the face.
QFont shownFont(const QFont& asked)
{
    const QFontInfo shown(asked);
    QFont font(shown.family());
    font.setPointSizeF(shown.pointSizeF());
    font.setStyleName(shown.styleName());
    font.setBold(shown.bold());
    font.setItalic(shown.italic());
    return font;
}

}  // namespace

void frmMEdit::Font_Click()
{
    const std::optional<QFont> chosen = rt_.ShowFont(shownFont(Text1.edit()->font()));
    if (!chosen)
        return;
    Text1.setFontName(chosen->family());
    Text1.setFontSize(float(chosen->pointSizeF()));
    Text1.setFontBold(chosen->bold());
    Text1.setFontItalic(chosen->italic());
}
