// Building the main window from its layout table, and connecting its events.
#include <algorithm>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOption>

#include "core/form1.h"
#include "mainwin/fonts.h"
#include "mainwin/layout_table.h"
#include "mainwin/pictures.h"
#include "runtime/clickable_label.h"
#include "runtime/command_button.h"
#include "runtime/drawing_surface.h"
#include "runtime/runtime.h"
#include "runtime/text_box_widget.h"
#include "runtime/twips.h"

namespace {

using namespace layout;

// The window's inner area below the menu bar, and where it first stands on the screen.
constexpr QSize kInnerAreaTwips(9570, 9510);
// At 15 twips to the pixel (1440 to the inch, 96 dots per inch) this is the point (122, 95).
constexpr QPoint kInnerAreaOnScreenTwips(1830, 1425);
constexpr int kTimerIntervalMs = 100;

// Named constants follow the desktop through the palette passed in; any other value is read as a
// packed colour with red in its lowest byte, so 0x0000FF is red. kTransparent has no case here, so
// a caller must test for it before using the result as a back colour.
QColor resolveColor(quint32 value, const QPalette& palette)
{
    switch (value) {
    // QPalette has no role for scroll bars, so this grey stays fixed whatever the desktop's theme.
    case kScrollBars: return QColor(0xC8, 0xC8, 0xC8);
    case kWindowBackground: return palette.color(QPalette::Base);
    case kWindowText: return palette.color(QPalette::Text);
    case kButtonFace: return palette.color(QPalette::Button);
    case kButtonText: return palette.color(QPalette::ButtonText);
    default: return colorFromBgr(value);
    }
}

// A size in pixels does not change with the desktop's font density: 8.25 points give 11 pixels,
// 14.25 give 19. QFont needs a size above zero, so a look with 0 points must not come here.
QFont fontOf(const Look& look)
{
    QFont font(look.font.toString());
    // Points at 96 dots per inch, the density at which the window is laid out in twips.
    font.setPixelSize(qRound(look.points * 96.0 / 72.0));
    font.setBold(look.bold);
    return font;
}

// The style makes the greyed picture from the palette and state that initFrom copies from the
// widget, so it matches the desktop's other disabled icons.
QPixmap disabledLook(const QPixmap& picture, const QWidget* widget)
{
    QStyleOption option;
    option.initFrom(widget);
    return widget->style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
}

QWidget* makeWidget(const ControlRow& row, QWidget* parent)
{
    // Every Kind must assign this in the switch, which has no default: the shared steps after it
    // use the pointer untested.
    QWidget* widget = nullptr;
    switch (row.kind) {
    case Kind::TextBox: {
        auto* box = new TextBoxWidget(parent);
        box->setText(row.text.toString());
        box->setAlignment(row.look.align);
        widget = box;
        break;
    }
    case Kind::Button:
    case Kind::PictureButton: {
        auto* button = new CommandButton(row.text.toString(), parent);
        if (row.kind == Kind::PictureButton) {
            const QPixmap picture = loadPicture(row.picture);
            // Start shows its pressed picture in both of its other looks, Clear keeps one picture
            // throughout, and any other picture gets a generated grey one as its second.
            if (row.picture == Picture::Start) {
                const QPixmap down = loadPicture(Picture::StartDown);
                button->setPictures(picture, down, down);
            }
            else if (row.picture == Picture::Clear)
                button->setPictures(picture, picture, picture);
            else
                button->setPictures(picture, disabledLook(picture, button), picture);
        }
        widget = button;
        break;
    }
    case Kind::Label:
    case Kind::Picture: {
        auto* label = new ClickableLabel(parent);
        label->setFocusPolicy(Qt::NoFocus);
        if (row.kind == Kind::Picture) {
            label->setPixmap(loadPicture(row.picture));
        } else {
            label->setText(row.text.toString());
            label->setAlignment(row.look.align);
        }
        widget = label;
        break;
    }
    }

    widget->setObjectName(QString::fromLatin1(row.name));
    // Pictures keep the palette and font they were made with; their looks carry no usable font
    // size.
    if (row.kind != Kind::Picture) {
        QPalette palette = widget->palette();
        const QColor back = resolveColor(row.look.back, palette);
        const QColor fore = resolveColor(row.look.fore, palette);
        const bool text = row.kind == Kind::TextBox;
        const bool button = row.kind == Kind::Button || row.kind == Kind::PictureButton;
        // Each kind paints from its own pair of palette roles, so the row's colours must go to the
        // matching pair. A transparent back sets no role and leaves auto-fill alone, which lets
        // whatever lies behind show through.
        if (row.look.back != kTransparent) {
            palette.setColor(text ? QPalette::Base : button ? QPalette::Button : QPalette::Window, back);
            widget->setAutoFillBackground(!text);
        }
        palette.setColor(text ? QPalette::Text : button ? QPalette::ButtonText : QPalette::WindowText, fore);
        widget->setPalette(palette);
        widget->setFont(fontOf(row.look));
    }
    if (!row.toolTip.isEmpty())
        widget->setToolTip(row.toolTip.toString());
    // With no accessible name set, Qt reads out a button's or label's own text, so only controls
    // without a telling text need one.
    if (!row.accessibleName.isEmpty())
        widget->setAccessibleName(row.accessibleName.toString());
    twips::place(widget, QRect(row.left, row.top, row.width, row.height));
    // A child hidden explicitly stays hidden when the window is shown; the others appear along
    // with it.
    widget->setVisible(row.visible);
    widget->setEnabled(row.enabled);
    return widget;
}

bool standsInFront(Kind kind) { return kind == Kind::TextBox || kind == Kind::Button || kind == Kind::PictureButton; }

}  // namespace

Form1::Form1(Runtime& runtime) : rt_(runtime)
{
    // Comes before the first control is made, so that the substitutes are in place when fontOf
    // names its families.
    installFontSubstitutes();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(applicationTitle());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    // No frame, title bar or taskbar button: the menu's exit entry ends the program.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("innerArea"));
    inner->setFixedSize(twips::toPixels(kInnerAreaTwips.width()), twips::toPixels(kInnerAreaTwips.height()));
    QPalette white = inner->palette();
    white.setColor(QPalette::Window, Qt::white);
    inner->setPalette(white);
    inner->setAutoFillBackground(true);
    setCentralWidget(inner);

    // Keeps each row beside its widget for the stacking and tab order passes below. The row
    // pointers point into the table itself, so they must not outlive it.
    std::vector<std::pair<const ControlRow*, QWidget*>> built;
    for (const ControlRow& row : controls()) {
        QWidget* widget = makeWidget(row, inner);
        built.emplace_back(&row, widget);
        // A row with a null member belongs to the Text array, at its textIndex. All handles must
        // be stored before the events are connected below.
        if (row.member)
            this->*row.member = Control(widget);
        else
            Text(row.textIndex) = Control(widget);
    }

    // Stacking: among labels and pictures the one listed first in front, then the drawing,
    // then every text box and button.
    drawing_ = new DrawingSurface(inner);
    drawing_->setGeometry(inner->rect());
    // Each raise puts a widget on top of its siblings, so the walk runs backwards: rows A, B, C
    // are raised as C, B, A and A ends in front.
    for (auto it = built.rbegin(); it != built.rend(); ++it)
        if (!standsInFront(it->first->kind))
            it->second->raise();
    drawing_->raise();
    for (const auto& [row, widget] : built)
        if (standsInFront(row->kind))
            widget->raise();

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const auto& [row, widget] : built)
        if (row->tab >= 0)
            tabOrder.emplace_back(row->tab, widget);
    // Pairs sort by tab index first; equal indices would fall back on comparing pointers, so each
    // index should be used once.
    std::sort(tabOrder.begin(), tabOrder.end());
    // Qt links the chain pair by pair, so the calls must run in order: indices 0, 1, 2 give (0,
    // 1), then (1, 2). Fewer than two controls make no call.
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);

    // A top menu with entries opens a list; one without (About) acts when chosen.
    const std::span<const MenuRow> menuRows = menus();
    // Entries go to the menu opened last, so the first row must be a top-level one followed by an
    // entry, or there is no menu to add to.
    QMenu* currentMenu = nullptr;
    for (std::size_t i = 0; i < menuRows.size(); ++i) {
        const MenuRow& row = menuRows[i];
        const QString caption = row.caption.toString();
        QAction* action = nullptr;
        if (!row.topLevel) {
            action = currentMenu->addAction(caption);
        } else if (i + 1 < menuRows.size() && !menuRows[i + 1].topLevel) {
            currentMenu = menuBar()->addMenu(caption);
            currentMenu->setObjectName(QString::fromLatin1(row.name));
            action = currentMenu->menuAction();
        } else {
            action = menuBar()->addAction(caption);
        }
        action->setObjectName(QString::fromLatin1(row.name));
        action->setCheckable(row.checkable);
        action->setChecked(row.checked);
        // A check mark shows the lottery laid out; choosing an entry does not toggle it.
        if (row.checkable)
            connect(action, &QAction::triggered, action, [action](bool checked) { action->setChecked(!checked); });
        this->*row.member = MenuItem(action);
    }

    Timer1 = Timer(Timer::create(this, QStringLiteral("Timer1"), kTimerIntervalMs, [this] { Timer1_Timer(); }));
    Timer2 = Timer(Timer::create(this, QStringLiteral("Timer2"), kTimerIntervalMs, [this] { Timer2_Timer(); }));

    // The cast is unchecked, so only controls built as buttons may be passed. The handler is
    // captured by value because the connection outlives this call.
    const auto onClick = [this](Control& control, void (Form1::*handler)()) {
        connect(static_cast<QAbstractButton*>(control.widget()), &QAbstractButton::clicked, this,
                [this, handler] { (this->*handler)(); });
    };
    onClick(Knopka, &Form1::Knopka_Click);
    onClick(Knopka2, &Form1::Knopka2_Click);
    onClick(Clear, &Form1::Clear_Click);
    onClick(Udalit, &Form1::Udalit_Click);
    // Capturing k by value gives each box its own index, 0 to 19.
    for (int k = 0; k < 20; ++k)
        connect(static_cast<TextBoxWidget*>(Text(k).widget()), &TextBoxWidget::gotFocus, this,
                [this, k] { Text_GotFocus(k); });
    for (int k = 1; k <= 11; ++k)
        connect(static_cast<TextBoxWidget*>(shar(k).widget()), &TextBoxWidget::clicked, this,
                [this, k] { shar_Click(k); });
    connect(About.action(), &QAction::triggered, this, [this] { About_Click(); });
    connect(Exit.action(), &QAction::triggered, this, [this] { Exit_Click(); });

    // Runs after the menu bar is filled, since the window's size takes in the bar as well as the
    // fixed inner area.
    adjustSize();
    setFixedSize(size());
    // Taking the bar's height off y puts the inner area, not the frame, at the designed point: a
    // bar of 22 pixels puts the window's top at 95 - 22 = 73.
    const int menuHeight = menuBar()->sizeHint().height();
    move(twips::toPixels(kInnerAreaOnScreenTwips.x()), twips::toPixels(kInnerAreaOnScreenTwips.y()) - menuHeight);
}

Form1::~Form1() = default;
