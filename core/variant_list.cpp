// The column of eighteen variant lines: appending a finished draw, emptying the list, and
// the delete and clear buttons.
#include "core/form1.h"
#include "runtime/runtime.h"

namespace {

constexpr int kLastSlot = 17;

}  // namespace

void Form1::AddVariant()
{
    QString mainToExtra;
    QString betweenExtras;
    if (Image11.visible()) {
        mainToExtra = QStringLiteral(", ");
        Text(kLastSlot).setText({});
    } else if (Text19.text() == u"EuroJackpot" || Text19.text() == u"EuroMillions") {
        mainToExtra = QStringLiteral(" + ");
        betweenExtras = QStringLiteral(", ");
    } else if (Image5.visible() || Image4.visible() || Image1.visible()) {
        mainToExtra = QStringLiteral(" + ");
    }

    const QString comma = QStringLiteral(", ");
    const QString line = state.Num1Str + comma + state.Num2Str + comma + state.Num3Str + comma + state.Num4Str + comma
                         + state.Num5Str + mainToExtra + state.Num6Str + betweenExtras + state.Extra2Str;

    for (state.Idx = 0; state.Idx < kLastSlot; ++state.Idx) {
        if (Text(state.Idx).text().isEmpty()) {
            Text(state.Idx).setText(line);
            state.VariantLines[state.Idx] = Text(state.Idx).text();
            return;
        }
    }

    Text(kLastSlot).setText(line);
    state.VariantLines[kLastSlot] = Text(kLastSlot).text();
    state.MainTop = qint16(rt_.MsgBox(QStringLiteral("18 вариантов заполнены\r\n"
                                                     "Это 3 билета лотереи, с 6 полями в каждом. Сохранить варианты?"),
                                      msg::YesNoQuestion));
    if (state.MainTop == msg::Yes) {
        Pas();
        return;
    }
    rt_.MsgBox(QStringLiteral("Все варианты будут удалены"), msg::OkOnly);
    ClearVariants();
}

void Form1::ClearVariants()
{
    for (state.Idx = 0; state.Idx <= kLastSlot; ++state.Idx)
        Text(state.Idx).setText({});
    box.setText(QStringLiteral("0"));
    for (int k = 7; k <= 11; ++k)
        shar(k).setText({});
    Text(18).setText({});
    Text(19).setText({});
    Udalit.setEnabled(false);
    Delet();
}

void Form1::Delet()
{
    for (state.Idx = 0; state.Idx <= kLastSlot; ++state.Idx)
        state.VariantLines[state.Idx].clear();
}

void Form1::Udalit_Click()
{
    state.MainTop = qint16(rt_.MsgBox(QStringLiteral("Вы действительно хотите удалить варианты?"), msg::YesNoQuestion));
    if (state.MainTop == msg::Yes)
        ClearVariants();
    else
        rt_.MsgBox(QStringLiteral("Сохраните варианты: Файл - Сохранить"), msg::OkOnly);
}

void Form1::Clear_Click()
{
    Cls();
    for (int k = 1; k <= 11; ++k)
        shar(k).setText({});
    Text(18).setText({});
    Text(19).setText({});
}
