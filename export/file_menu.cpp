#include "export/file_menu.h"

#include "core/form1_module.h"
#include "runtime/runtime.h"

// The export into the notepad comes with the notepad window; until then a Yes to a save
// question keeps the variants where they are.
void FileMenu::Pas() {}

void FileMenu::Exit_Click()
{
    if (m_.Text(0).text().isEmpty()) {
        rt_.End();
        return;
    }
    m_.state.MainTop =
        qint16(rt_.MsgBox(QStringLiteral("Закрытие программы.\r\nВы хотите продолжить?"), msg::YesNoQuestion));
    if (m_.state.MainTop == msg::Yes)
        rt_.End();
    else if (m_.state.MainTop == msg::No)
        Pas();
}
