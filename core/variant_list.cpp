// The column of eighteen variant lines: appending a finished draw, emptying the list, and
// the delete and clear buttons.
#include "core/variant_list.h"

#include "core/form1_module.h"
#include "core/outcalls.h"
#include "runtime/runtime.h"

namespace {

constexpr int kLastSlot = 17;

}  // namespace

VariantList::VariantList(Form1Module& module, Runtime& runtime, VariantExport& exporter)
    : m_(module), rt_(runtime), export_(exporter)
{}

void VariantList::AddVariant()
{
    Form1State& s = m_.state;
    QString mainToExtra;
    QString betweenExtras;
    if (m_.Image11.visible()) {
        mainToExtra = QStringLiteral(", ");
        m_.Text(kLastSlot).setText({});
    } else if (m_.Text19.text() == u"EuroJackpot" || m_.Text19.text() == u"EuroMillions") {
        mainToExtra = QStringLiteral(" + ");
        betweenExtras = QStringLiteral(", ");
    } else if (m_.Image5.visible() || m_.Image4.visible() || m_.Image1.visible()) {
        mainToExtra = QStringLiteral(" + ");
    }

    const QString comma = QStringLiteral(", ");
    const QString line = s.Num1Str + comma + s.Num2Str + comma + s.Num3Str + comma + s.Num4Str + comma + s.Num5Str
                         + mainToExtra + s.Num6Str + betweenExtras + s.Extra2Str;

    for (s.Idx = 0; s.Idx < kLastSlot; ++s.Idx) {
        if (m_.Text(s.Idx).text().isEmpty()) {
            m_.Text(s.Idx).setText(line);
            s.VariantLines[s.Idx] = m_.Text(s.Idx).text();
            return;
        }
    }

    m_.Text(kLastSlot).setText(line);
    s.VariantLines[kLastSlot] = m_.Text(kLastSlot).text();
    s.MainTop = qint16(rt_.MsgBox(QStringLiteral("18 вариантов заполнены\r\n"
                                                 "Это 3 билета лотереи, с 6 полями в каждом. Сохранить варианты?"),
                                  msg::YesNoQuestion));
    if (s.MainTop == qint16(msg::Yes)) {
        export_.Pas();
        return;
    }
    rt_.MsgBox(QStringLiteral("Все варианты будут удалены"), msg::OkOnly);
    ClearVariants();
}

void VariantList::ClearVariants()
{
    for (m_.state.Idx = 0; m_.state.Idx <= kLastSlot; ++m_.state.Idx)
        m_.Text(m_.state.Idx).setText({});
    m_.box.setText(QStringLiteral("0"));
    for (int k = 7; k <= 11; ++k)
        m_.shar(k).setText({});
    m_.Text(18).setText({});
    m_.Text(19).setText({});
    m_.Udalit.setEnabled(false);
    Delet();
}

void VariantList::Delet()
{
    for (m_.state.Idx = 0; m_.state.Idx <= kLastSlot; ++m_.state.Idx)
        m_.state.VariantLines[m_.state.Idx].clear();
}

void VariantList::Udalit_Click()
{
    m_.state.MainTop =
        qint16(rt_.MsgBox(QStringLiteral("Вы действительно хотите удалить варианты?"), msg::YesNoQuestion));
    if (m_.state.MainTop == qint16(msg::Yes))
        ClearVariants();
    else
        rt_.MsgBox(QStringLiteral("Сохраните варианты: Файл - Сохранить"), msg::OkOnly);
}

void VariantList::Clear_Click()
{
    m_.drawing.Cls();
    for (int k = 1; k <= 11; ++k)
        m_.shar(k).setText({});
    m_.Text(18).setText({});
    m_.Text(19).setText({});
}
