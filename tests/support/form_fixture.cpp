/*
 * Loads the form and runs draws on it by calling its event handlers directly, with no event loop.
 * The visibility of Knopka, set by showLottery, decides which start button, timer and ball boxes
 * the other methods use, so a lottery is chosen before a draw is run and its numbers are read.
 */
#include "support/form_fixture.h"

#include <QTest>

#include "runtime/conversions.h"

FormFixture::FormFixture() { form.Form1_Load(); }

void FormFixture::showLottery(Lottery lottery)
{
    const LotteryMode& mode = modeOf(lottery);
    for (int k = 1; k <= 5; ++k)
        form.Image(k).setVisible(k == mode.ticketPicture);
    form.Image11.setVisible(mode.sixthBall);
    form.Text19.setText(mode.title.toString());
    form.Knopka.setVisible(mode.sixthBall);
    form.Knopka2.setVisible(!mode.sixthBall);
}

int FormFixture::runDraw()
{
    // Read once before the start, so the same timer and handler serve the whole draw.
    const bool six = form.Knopka.visible();
    Timer& timer = six ? form.Timer1 : form.Timer2;
    if (six)
        form.Knopka_Click();
    else
        form.Knopka2_Click();
    int ticks = 0;
    // The limit ends a draw whose timer never stops; a result of 1000 points to that.
    while (timer.enabled() && ticks < 1000) {
        if (six)
            form.Timer1_Timer();
        else
            form.Timer2_Timer();
        ++ticks;
    }
    return ticks;
}

QList<int> FormFixture::numbers(std::initializer_list<Control*> boxes) const
{
    QList<int> result;
    for (Control* box : boxes)
        result.append(int(Val(box->text())));
    return result;
}

QList<int> FormFixture::mainNumbers()
{
    if (form.Knopka.visible())
        return numbers({&form.shar1, &form.shar2, &form.shar3, &form.shar4, &form.shar5, &form.shar6});
    return numbers({&form.shar7, &form.shar8, &form.shar9, &form.shar10, &form.shar11});
}
