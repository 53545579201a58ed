#include "export/title_rule.h"

#include <QStringView>

#include "core/form1_module.h"

namespace {

// A test on the window: a picture that shows, or the title box's exact text.
struct TitleTest {
    Picture Form1Module::*visible;  // null when the title box decides
    QStringView title;
};

struct TitleRow {
    TitleTest test;
    QStringView pasOrSave;
    QStringView exit;
};

using M = Form1Module;

// clang-format off
constexpr TitleRow kTitles[] = {
// test                        Pas and Save            Exit
{{&M::Image1, u""},            u"Sportloto 5 x 36",    u"Sportoto 5 x 36"},
{{&M::Image11, u""},           u"Sportloto 6 x 45",    u"Sportoto 6 x 45"},
{{nullptr, u"EuroMillions"},   u"EuroMillions",        u"EuroMillions"},
{{nullptr, u"EuroJackpot"},    u"EuroJackpot",         u"EuroJackpot"},
{{&M::Image5, u""},            u"PowerBall",           u"PowerBall"},
{{&M::Image4, u""},            u"MegaMillions",        u"MegaMillions"},
};
// clang-format on

bool holds(Form1Module& m, const TitleTest& test)
{
    return test.visible ? (m.*test.visible).visible() : m.Text19.text() == test.title;
}

}  // namespace

void setLotteryTitle(Form1Module& m, Producer producer)
{
    for (const TitleRow& row : kTitles) {
        if (holds(m, row.test)) {
            m.state.LotteryTitle = (producer == Producer::Exit ? row.exit : row.pasOrSave).toString();
            return;
        }
    }
}
