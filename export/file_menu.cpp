// The main window's "Файл" menu and the export of the variants.
#include "core/form1.h"
#include "runtime/runtime.h"

// The export into the notepad comes with the notepad window; until then a Yes to a save
// question keeps the variants where they are.
void Form1::Pas() {}

void Form1::Exit_Click()
{
    if (Text(0).text().isEmpty()) {
        rt_.End();
        return;
    }
    state.MainTop =
        qint16(rt_.MsgBox(QStringLiteral("Закрытие программы.\r\nВы хотите продолжить?"), msg::YesNoQuestion));
    if (state.MainTop == msg::Yes)
        rt_.End();
    else if (state.MainTop == msg::No)
        Pas();
}
