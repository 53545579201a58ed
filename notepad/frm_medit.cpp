// SPDX-License-Identifier: GPL-3.0-or-later
// Building the notepad window, and connecting its events.
#include "notepad/frm_medit.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

#include "runtime/menu_bar.h"
#include "runtime/multiline_text_widget.h"
#include "runtime/program_icon.h"
#include "runtime/runtime.h"
#include "runtime/screen_placement.h"
#include "runtime/twips.h"
#include "runtime/window_frame.h"

namespace {

// The window's inner area below the menu bar, and where it first stands on the screen.
constexpr QSize kInnerAreaTwips(3435, 9480);
constexpr QPoint kInnerAreaOnScreenTwips(11460, 1440);

struct MenuRow {
    MenuItem frmMEdit::*member;  // none for the "Файл" menu, which has no procedure
    MenuEntry entry;
    void (frmMEdit::*click)();  // a top menu's click runs as it opens
};

using enum MenuPlace;
// clang-format off
constexpr MenuRow kMenus[] = {
// member                place        name          caption                enabled checked [keys]  click
{nullptr,              {TopMenu,    "fileMenu",   QT_TRANSLATE_NOOP("frmMEdit", "&Файл"),              true,  false}, nullptr},
{&frmMEdit::mnuFNew,   {Entry,      "mnuFNew",    QT_TRANSLATE_NOOP("frmMEdit", "Созд&ать"),           true,  false, "Ctrl+N"}, &frmMEdit::mnuFNew_Click},
{&frmMEdit::Open,      {Entry,      "Open",       QT_TRANSLATE_NOOP("frmMEdit", "Открыть"),            true,  false, "Ctrl+O"}, &frmMEdit::Open_Click},
{&frmMEdit::Save,      {Entry,      "Save",       QT_TRANSLATE_NOOP("frmMEdit", "Сохранить"),          true,  false, "Ctrl+S"}, &frmMEdit::Save_Click},
{&frmMEdit::mnuFSaveAs,{Entry,      "mnuFSaveAs", QT_TRANSLATE_NOOP("frmMEdit", "Сохранить &как..."),  true,  false, "Ctrl+Shift+S"}, &frmMEdit::mnuFSaveAs_Click},
{&frmMEdit::Print,     {Entry,      "Print",      QT_TRANSLATE_NOOP("frmMEdit", "Печать..."),          true,  false}, &frmMEdit::Print_Click},
{&frmMEdit::Exit,      {Entry,      "Exit",       QT_TRANSLATE_NOOP("frmMEdit", "Выход"),              true,  false}, &frmMEdit::Exit_Click},
{&frmMEdit::mnuPrEdit, {TopMenu,    "mnuPrEdit",  QT_TRANSLATE_NOOP("frmMEdit", "&Правка"),            true,  false}, &frmMEdit::mnuPrEdit_Click},
{&frmMEdit::mnuECut,   {Entry,      "mnuECut",    QT_TRANSLATE_NOOP("frmMEdit", "&Вырезать"),          false, false}, &frmMEdit::mnuECut_Click},
{&frmMEdit::mnuECopy,  {Entry,      "mnuECopy",   QT_TRANSLATE_NOOP("frmMEdit", "&Копировать"),        false, false}, &frmMEdit::mnuECopy_Click},
{&frmMEdit::mnuEPaste, {Entry,      "mnuEPaste",  QT_TRANSLATE_NOOP("frmMEdit", "Вст&авить"),          true,  false}, &frmMEdit::mnuEPaste_Click},
{&frmMEdit::mnuDell,   {Entry,      "mnuDell",    QT_TRANSLATE_NOOP("frmMEdit", "&Удалить"),           false, false}, &frmMEdit::mnuDell_Click},
{&frmMEdit::Font,      {TopCommand, "Font",       QT_TRANSLATE_NOOP("frmMEdit", "&Шрифт"),             true,  false}, &frmMEdit::Font_Click},
};
// clang-format on

}  // namespace

frmMEdit::frmMEdit(Runtime& runtime, NotepadDocument& document) : rt_(runtime), doc_(document)
{
    setObjectName(QStringLiteral("frmMEdit"));
    setWindowTitle(applicationTitle() + tr(" - Блокнот"));
    // The program's icon, embedded with the main window's pictures.
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Closing destroys the window with its text; the document stays with its owner.
    setAttribute(Qt::WA_DeleteOnClose);

    CommonDialog2 = {tr("Выбор Файла "), QString(), tr("Текстовые Файлы (*.txt)"), QStringLiteral("txt"), QString()};

    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("innerArea"));
    setCentralWidget(inner);
    auto* edit = new MultiLineTextWidget(inner);
    edit->setObjectName(QStringLiteral("Text1"));
    edit->setAccessibleName(tr("Текст блокнота"));
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setFont(QFont(QStringLiteral("Arial"), 12));
    Text1 = MultiLineTextBox(edit);
    edit->setPasteCheck([this](const QString& pasted) { return pasteFits(pasted); });
    connect(edit, &QPlainTextEdit::textChanged, this, [this] { Text1_Change(); });

    buildMenuBar(*menuBar(), *this, kMenus, "frmMEdit");
    for (const MenuRow& row : kMenus) {
        if (!row.click)
            continue;
        // The questions and dialogs of a command stand over the notepad, whichever window
        // is active.
        const auto run = [this, click = row.click] {
            const DialogOwner owner(rt_, this);
            (this->*click)();
        };
        QAction* action = (this->*row.member).action();
        if (row.entry.place == TopMenu)
            connect(action->menu(), &QMenu::aboutToShow, this, run);
        else
            connect(action, &QAction::triggered, this, run);
    }

    openFirstMenuWithF10(*this);
    // The text box is fitted to the outer size, which changes with the frame too.
    onFrameChange(*this, [this] { Form_Resize(); });

    // At a layout scale below 1 the menu bar keeps the desktop's font: the window stays as
    // wide as its titles.
    resize(std::max(twips::toPixels(kInnerAreaTwips.width()), menuBar()->sizeHint().width()),
           twips::toPixels(kInnerAreaTwips.height()) + menuBar()->sizeHint().height());
}

frmMEdit::~frmMEdit() = default;

// While Open reads a file the window stays: its closing would change the text under the open.
void frmMEdit::closeEvent(QCloseEvent* event)
{
    const DialogOwner owner(rt_, this);
    if (opening_ || !ExitFile()) {
        event->ignore();
        return;
    }
    event->accept();
    emit unloaded();
}

// Placed as it first shows, when the size of its frame is known.
void frmMEdit::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    placeWindow(*this, QPoint(twips::toPixels(kInnerAreaOnScreenTwips.x()),
                              twips::toPixels(kInnerAreaOnScreenTwips.y()) - menuBar()->height()));
}

void frmMEdit::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}
