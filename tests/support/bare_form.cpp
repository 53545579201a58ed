// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/bare_form.h"

#include <QAction>

#include "runtime/clickable_label.h"
#include "runtime/command_button.h"
#include "runtime/drawing_surface.h"
#include "runtime/picture_label.h"
#include "runtime/text_box_widget.h"

// Each control gets a real widget with the window as its parent, so the window deletes them all.
// The window is declared before the module and therefore outlives the wrappers in it.
BareForm1::BareForm1()
{
    for (TextBox& box : m.TextArray)
        box = TextBox(new TextBoxWidget(&window));
    for (TextBox* box : {&m.Text19, &m.box})
        *box = TextBox(new TextBoxWidget(&window));
    for (int k = 1; k <= 11; ++k)
        m.shar(k) = TextBox(new TextBoxWidget(&window));
    for (Button* button : {&m.Knopka, &m.Knopka2, &m.Knopka559, &m.Knopka575, &m.Knopka550, &m.Knopka6_45,
                           &m.Knopka5_36, &m.Clear, &m.Udalit})
        *button = Button(new CommandButton(&window));
    for (Label* label : {&m.Label1, &m.Label2, &m.Label3, &m.Label4, &m.Label5, &m.Label6})
        *label = Label(new ClickableLabel(&window));
    for (int k = 1; k <= 14; ++k)
        m.Image(k) = Picture(new PictureLabel(&window));
    for (MenuItem* item : {&m.File, &m.Open, &m.Save, &m.Exit, &m.Gosloto, &m.A5x36, &m.A6x45, &m.Loto, &m.A5x50,
                           &m.A5x59, &m.A5x75, &m.About})
        *item = MenuItem(new QAction(&window));
    // The lambdas look up onTimer1 and onTimer2 at each tick, so these can be assigned after
    // construction. They must be set before a timer fires, since calling an empty std::function
    // throws.
    m.Timer1 = Timer(Timer::create(&window, QStringLiteral("Timer1"), 100, [this] { onTimer1(); }));
    m.Timer2 = Timer(Timer::create(&window, QStringLiteral("Timer2"), 100, [this] { onTimer2(); }));
    m.drawing = Canvas(new DrawingSurface(&window));
    m.window = Window(&window);
    m.Text(17).setText(QStringLiteral("18 вариантов"));
    showLotterySigns(m, Lottery::SixOf45);
}

void RecordingOutcalls::record(const char* name)
{
    // The first variant box is read at the moment of the call: "Pas" is recorded while it is
    // empty, "Pas (listed)" once it has text.
    calls.append(QString::fromLatin1(name) + (m.Text(0).text().isEmpty() ? QString() : QStringLiteral(" (listed)")));
    if (onCall)
        onCall();
}

// By now the members are built in the order declared, so the list and the draw were given views of
// a module that already had its controls. The timers are connected before the form's load runs.
CoreFixture::CoreFixture()
{
    bare.onTimer1 = [this] { draw.Timer1_Timer(); };
    bare.onTimer2 = [this] { draw.Timer2_Timer(); };
    draw.Form1_Load();
}

void showLotterySigns(Form1Module& m, Lottery lottery)
{
    const LotteryMode& mode = modeOf(lottery);
    for (int k = 1; k <= 5; ++k)
        m.Image(k).setVisible(k == mode.ticketPicture);
    m.Image11.setVisible(mode.sixthBall);
    m.Text19.setText(mode.title.toString());
    // The two start buttons are never shown together; DrawDriver tells a six-ball lottery by the
    // first one being visible.
    m.Knopka.setVisible(mode.sixthBall);
    m.Knopka2.setVisible(!mode.sixthBall);
}
