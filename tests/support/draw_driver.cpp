#include "support/draw_driver.h"

#include "runtime/conversions.h"

QList<int> DrawDriver::numbers(std::initializer_list<TextBox*> boxes)
{
    QList<int> result;
    for (TextBox* box : boxes)
        result.append(int(Val(box->text())));
    return result;
}

QList<int> DrawDriver::mainNumbers()
{
    if (sixBalls())
        return numbers({&m.shar1, &m.shar2, &m.shar3, &m.shar4, &m.shar5, &m.shar6});
    return numbers({&m.shar7, &m.shar8, &m.shar9, &m.shar10, &m.shar11});
}

void showLotterySigns(Form1Module& m, Lottery lottery)
{
    const LotteryMode& mode = modeOf(lottery);
    for (int k = 1; k <= 5; ++k)
        m.Image(k).setVisible(k == mode.ticketPicture);
    m.Image11.setVisible(mode.sixthBall);
    m.Text19.setText(mode.title.toString());
    m.Knopka.setVisible(mode.sixthBall);
    m.Knopka2.setVisible(!mode.sixthBall);
}
