// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QSessionManager>
#include <QTimer>

#include "mainwin/layout_table.h"
#include "mainwin/lottery_layouts.h"
#include "notepad/notepad.h"
#include "runtime/clickable_label.h"
#include "runtime/command_button.h"
#include "runtime/drawing_surface.h"
#include "runtime/font_configuration.h"
#include "runtime/menu_bar.h"
#include "runtime/program_icon.h"
#include "runtime/runtime.h"
#include "runtime/screen_placement.h"
#include "runtime/text_box_widget.h"
#include "runtime/twips.h"
#include "runtime/window_dragging.h"

namespace {

// The window's inner area below the menu bar, and where it first stands on the screen.
constexpr QSize kInnerAreaTwips(9570, 9510);
constexpr QPoint kInnerAreaOnScreenTwips(1830, 1425);
constexpr int kTimerIntervalMs = 100;

}  // namespace

Form1::Form1(Runtime& runtime, Notepad& notepad, FontConfigurationReader* fontConfiguration)
    : notepad_(notepad),
      marks_(MarksView::of(m_)),
      focus_(FocusView::of(m_), runtime),
      fileMenu_(FileMenuView::of(m_), runtime, notepad, focus_),
      list_(VariantListView::of(m_), runtime, fileMenu_),
      drawEnd_(m_, marks_, focus_, *this),
      draw_(DrawView::of(m_), runtime, marks_, list_, drawEnd_),
      layouts_(LayoutsView::of(m_), runtime, draw_, list_, fileMenu_, focus_)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(applicationTitle());
    setWindowIcon(programIcon());
    // No frame or title bar: the menu's exit entry ends the program. A normal top-level
    // window, so that window managers give it the focus back and list it in Alt+Tab; it
    // keeps its taskbar button, as the window managers that honour a request to leave it out
    // of the taskbar leave it out of Alt+Tab too.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    m_.window = Window(this);
    buildMenuBar(*menuBar(), m_, layout_table::menus(), "Form1");
    // Measuring the menu bar is the window's first use of a font. The font configuration is
    // being read on a thread of its own: waiting for it costs at most what is left of that
    // reading, while Qt, finding it unread, would read all of it again on this thread.
    if (fontConfiguration)
        fontConfiguration->wait();
    // On a screen too small for the window at the desktop's scale, everything within the
    // inner area is laid out smaller; the menu bar keeps the desktop's font.
    fitLayoutScaleToScreen(kInnerAreaTwips / twips::perPixel, QSize(0, menuBar()->sizeHint().height()));
    QWidget* inner = buildInnerArea();
    const BuiltControls built = buildControls(inner);
    stackControls(built, inner);
    setTabOrder(built);
    openFirstMenuWithF10(*this);
    createTimers();
    connectEvents();
    // Once the notepad has gone, whichever way it closed, the keys are the start button's.
    connect(
        &notepad, &Notepad::closed, this, [this] { focus_.Fokus(); }, Qt::QueuedConnection);
    placeOnScreen();
}

QWidget* Form1::buildInnerArea()
{
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("innerArea"));
    inner->setFixedSize(twips::toPixels(kInnerAreaTwips.width()), twips::toPixels(kInnerAreaTwips.height()));
    QPalette white = inner->palette();
    white.setColor(QPalette::Window, Qt::white);
    inner->setPalette(white);
    inner->setAutoFillBackground(true);
    letBackgroundMoveWindow(*inner);
    setCentralWidget(inner);
    return inner;
}

void Form1::createTimers()
{
    m_.Timer1 =
        Timer(Timer::create(this, QStringLiteral("Timer1"), kTimerIntervalMs, [this] { draw_.Timer1_Timer(); }));
    m_.Timer2 =
        Timer(Timer::create(this, QStringLiteral("Timer2"), kTimerIntervalMs, [this] { draw_.Timer2_Timer(); }));
}

void Form1::connectEvents()
{
    const auto onClick = [this](Button& button, auto handler) {
        connect(button.button(), &QAbstractButton::clicked, this, handler);
    };
    onClick(m_.Knopka, [this] { draw_.Knopka_Click(); });
    onClick(m_.Knopka2, [this] { draw_.Knopka2_Click(); });
    onClick(m_.Clear, [this] { list_.Clear_Click(); });
    onClick(m_.Udalit, [this] { list_.Udalit_Click(); });
    for (int k = 0; k < kTextBoxes; ++k)
        connect(m_.Text(k).box(), &TextBoxWidget::gotFocus, this, [this, k] { focus_.Text_GotFocus(k); });
    for (int k = 1; k <= 11; ++k)
        connect(m_.shar(k).box(), &TextBoxWidget::clicked, this, [this, k] { focus_.shar_Click(k); });
    for (const lottery_layouts::Choice& choice : lottery_layouts::choices()) {
        const auto choose = [this, layout = choice.layout] { layouts_.chooseLottery(layout); };
        connect((m_.*modeOf(choice.lottery).entry).action(), &QAction::triggered, this, choose);
        onClick(m_.*modeOf(choice.lottery).modeButton, choose);
    }
    connect(&m_.drawing.surface(), &DrawingSurface::cleared, this, [this] { marks_.crossesErased(); });
    connect(m_.Label6.label(), &ClickableLabel::clicked, this, [this] { layouts_.Label6_Click(); });
    connect(m_.About.action(), &QAction::triggered, this, [this] { focus_.About_Click(); });
    connect(m_.Open.action(), &QAction::triggered, this, [this] { fileMenu_.Open_Click(); });
    connect(m_.Save.action(), &QAction::triggered, this, [this] { fileMenu_.Save_Click(); });
    connect(m_.Exit.action(), &QAction::triggered, this, [this] { fileMenu_.Exit_Click(); });
    // Logging out asks as «Выход» does, when the session manager lets the program ask; No
    // cancels the logout.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (!fileMenu_.hasWorkToLose() || !session.allowsInteraction())
            return;
        // Cancelling ends the interaction too, with the cancel the session manager reads.
        if (fileMenu_.Exit_Session())
            session.release();
        else
            session.cancel();
    });
}

void Form1::placeOnScreen()
{
    adjustSize();
    setFixedSize(size());
    const int menuHeight = menuBar()->sizeHint().height();
    placeWindow(*this, QPoint(twips::toPixels(kInnerAreaOnScreenTwips.x()),
                              twips::toPixels(kInnerAreaOnScreenTwips.y()) - menuHeight));
}

void Form1::showAtStartUp()
{
    show();
    activateWindow();
    m_.Text(17).setFocus();
    // While the window manager maps the window, the window is painted once into a picture of
    // a single pixel: the faces, sizes and glyphs of its texts are then ready when the window
    // is first shown, which it paints at once instead of making each of them first.
    QTimer::singleShot(0, this, [this] {
        QImage pixel(1, 1, QImage::Format_RGB32);
        render(&pixel);
    });
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->ignore();
    fileMenu_.Exit_Click();
}
