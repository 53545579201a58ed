// Building the notepad window, and connecting its events.
#include "notepad/frm_medit.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "runtime/menu_keys.h"
#include "runtime/runtime.h"
#include "runtime/screen_placement.h"
#include "runtime/twips.h"

namespace {

// The window's inner area below the menu bar, and where it first stands on the screen.
constexpr QSize kInnerAreaTwips(3435, 9480);
constexpr QPoint kInnerAreaOnScreenTwips(11460, 1440);

enum class Place {
    TopMenu,     // a menu of the menu bar, opening a list of entries
    Entry,       // an entry of the menu above it
    TopCommand,  // a menu bar entry without a list, acting when chosen
};

struct MenuRow {
    Place place;
    MenuItem frmMEdit::*member;  // none for the "Файл" menu, which has no procedure
    const char* name;
    const char16_t* caption;
    void (frmMEdit::*click)();  // a top menu's click runs as it opens
    bool enabled;
    const char* keys = "";  // the shortcut, as editors have it
};

constexpr MenuRow kMenus[] = {
    {Place::TopMenu, nullptr, "fileMenu", u"Файл", nullptr, true},
    {Place::Entry, &frmMEdit::mnuFNew, "mnuFNew", u"Созд&ать", &frmMEdit::mnuFNew_Click, true, "Ctrl+N"},
    {Place::Entry, &frmMEdit::Open, "Open", u"Открыть", &frmMEdit::Open_Click, true, "Ctrl+O"},
    {Place::Entry, &frmMEdit::Save, "Save", u"Сохранить", &frmMEdit::Save_Click, true, "Ctrl+S"},
    {Place::Entry, &frmMEdit::mnuFSaveAs, "mnuFSaveAs", u"Сохранить &как...", &frmMEdit::mnuFSaveAs_Click, true,
     "Ctrl+Shift+S"},
    {Place::Entry, &frmMEdit::Print, "Print", u"Печать...", &frmMEdit::Print_Click, true},
    {Place::Entry, &frmMEdit::Exit, "Exit", u"Выход", &frmMEdit::Exit_Click, true},
    {Place::TopMenu, &frmMEdit::mnuPrEdit, "mnuPrEdit", u"&Правка", &frmMEdit::mnuPrEdit_Click, true},
    {Place::Entry, &frmMEdit::mnuECut, "mnuECut", u"&Вырезать", &frmMEdit::mnuECut_Click, false},
    {Place::Entry, &frmMEdit::mnuECopy, "mnuECopy", u"&Копировать", &frmMEdit::mnuECopy_Click, false},
    {Place::Entry, &frmMEdit::mnuEPaste, "mnuEPaste", u"Вст&авить", &frmMEdit::mnuEPaste_Click, true},
    {Place::Entry, &frmMEdit::mnuDell, "mnuDell", u"&Удалить", &frmMEdit::mnuDell_Click, false},
    {Place::TopCommand, &frmMEdit::Font, "Font", u"Шрифт", &frmMEdit::Font_Click, true},
};

}  // namespace

frmMEdit::frmMEdit(Runtime& runtime, NotepadDocument& document) : rt_(runtime), doc_(document)
{
    setObjectName(QStringLiteral("frmMEdit"));
    setWindowTitle(applicationTitle() + QStringLiteral(" - Блокнот"));
    // The program's icon, embedded with the main window's pictures.
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Closing destroys the window with its text; the document stays with its owner.
    setAttribute(Qt::WA_DeleteOnClose);

    CommonDialog2 = {QStringLiteral("Выбор Файла "), QString(), QStringLiteral("Текстовые Файлы (*.txt)"),
                     QStringLiteral("txt")};

    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("innerArea"));
    setCentralWidget(inner);
    auto* edit = new QPlainTextEdit(inner);
    edit->setObjectName(QStringLiteral("Text1"));
    edit->setAccessibleName(QStringLiteral("Текст блокнота"));
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setFont(QFont(QStringLiteral("Arial"), 12));
    Text1 = MultiLineTextBox(edit);
    connect(edit, &QPlainTextEdit::textChanged, this, [this] { Text1_Change(); });

    QMenu* currentMenu = nullptr;
    for (const MenuRow& row : kMenus) {
        const QString caption = QString::fromUtf16(row.caption);
        QAction* action = nullptr;
        switch (row.place) {
        case Place::TopMenu:
            currentMenu = menuBar()->addMenu(caption);
            currentMenu->setObjectName(QString::fromLatin1(row.name));
            action = currentMenu->menuAction();
            break;
        case Place::Entry: action = currentMenu->addAction(caption); break;
        case Place::TopCommand: action = menuBar()->addAction(caption); break;
        }
        if (row.click) {
            const auto run = [this, click = row.click] { (this->*click)(); };
            if (row.place == Place::TopMenu)
                connect(currentMenu, &QMenu::aboutToShow, this, run);
            else
                connect(action, &QAction::triggered, this, run);
        }
        action->setObjectName(QString::fromLatin1(row.name));
        action->setEnabled(row.enabled);
        action->setShortcut(QKeySequence(QString::fromLatin1(row.keys)));
        if (row.member)
            this->*row.member = MenuItem(action);
    }

    openFirstMenuWithF10(*this);

    resize(twips::toPixels(kInnerAreaTwips.width()),
           twips::toPixels(kInnerAreaTwips.height()) + menuBar()->sizeHint().height());
}

frmMEdit::~frmMEdit() = default;

void frmMEdit::closeEvent(QCloseEvent* event)
{
    if (!ExitFile()) {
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
