// The notepad's font command: the face, size, bold and italic chosen in the font dialog go
// to the text box; a cancel changes nothing.
#include <QPlainTextEdit>

#include "notepad/frm_medit.h"
#include "runtime/runtime.h"

void frmMEdit::Font_Click()
{
    const std::optional<QFont> chosen = rt_.ShowFont(Text1.edit()->font());
    if (!chosen)
        return;
    Text1.setFontName(chosen->family());
    Text1.setFontSize(float(chosen->pointSizeF()));
    Text1.setFontBold(chosen->bold());
    Text1.setFontItalic(chosen->italic());
}
