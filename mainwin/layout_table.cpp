// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as designed: every control with its place and size in twips, its first
// state, text, look and tab index; then the menu bar.
#include "mainwin/layout_table.h"

#include "build_info.h"

namespace layout_table {

namespace {

// A horizontal flag alone would leave the vertical position to the widget, so both sides name the
// middle of the height as well.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
// AlignCenter already joins the horizontal and the vertical centre, so it needs no second flag.
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
// Used for the draw counter and its caption: the digits stay against the right edge and a longer
// number grows to the left.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The values of a look are back colour, text colour, alignment, font family, size in points and
// bold. Plain colours have red in the lowest byte, so 0x00FFFF is yellow. This look serves
// Text(18) and Text(19), which start hidden; their boxes are 495 twips square, 33 pixels, and hold
// 18 point digits 24 pixels high.
constexpr Look kExtraBox{0x00FFFF, kWindowText, kCentre, u"Arial", 18, true};
// The five mode buttons stand in one row at 0, 840, 1680, 2520 and 3360 twips. Each is 855 wide,
// so neighbours overlap by 15 twips, one pixel, and their borders fall together; a new width needs
// a new step. The ampersand in a caption marks its Alt key in Qt's manner: "5 из 6&9" answers to
// Alt+9.
constexpr Look kModeButton{kButtonFace, kButtonText, kCentre, u"MS Sans Serif", 8.25, true};
// Yellow on red, for the lottery's name in Text19. Its first text, "Спортлото 6 из 45", has to
// agree with the ticket picture shown first, Image2, and with the menu entry checked first, A6x45.
constexpr Look kTitleBox{0x0000FF, 0x00FFFF, kCentre, u"Arial", 14.25, true};
// Yellow back with right-aligned digits, for the counter that starts at "0".
constexpr Look kCounterBox{0x00FFFF, kWindowText, kRight, u"MS Sans Serif", 12, true};
// Each number box sits 360 twips right of and below the corner of its ball picture. The pictures
// are 1080 wide and stand side by side from 0, so the boxes stand at 360, 1440, 2520 and so on up
// to 5760. shar7 to shar11 start hidden at the places of shar1 to shar5, so moving one of a pair
// means moving the other.
constexpr Look kBallBox{kWindowBackground, kWindowText, kCentre, u"Arial", 14.25, true};
// Text(0) to Text(17) form a column with a step of 480 twips: the top of Text(k) is 240 + 480 * k,
// which puts Text(17) at 8400. Their tab indices run the other way, 18 - k for Text(0) to
// Text(16), so Tab climbs the column. Text(17) breaks that rule with index 0, ahead of the Udalit
// button at 1.
constexpr Look kVariantBox{kWindowBackground, kWindowText, kCentre, u"Tahoma", 11.25, true};
// Knopka and Knopka2 share one rectangle and one picture, and only Knopka is shown at first. Their
// place and size must stay equal, or the button would seem to jump when one takes over from the
// other.
constexpr Look kStartButton{kButtonFace, kButtonText, kCentre, u"MS Sans Serif", 8.25, false};
// White back for the two picture buttons under the variant column. They have no caption, so the
// accessible name is what tells a screen reader their purpose. Udalit ends at 7200 + 2295 = 9495
// twips, flush with the variant boxes, which end at 6840 + 2655, and it starts disabled.
constexpr Look kWhiteButton{0xFFFFFF, kButtonText, kCentre, u"MS Sans Serif", 8.25, false};
// The same red and yellow as the title box, here on Label6. It is a label that takes clicks, so it
// has tab index -1 and stays out of the tab order.
constexpr Look kEuroToggle{0x0000FF, 0x00FFFF, kCentre, u"Tahoma", 12, true};
// No back is painted, so the red text stands on whatever lies behind the label.
constexpr Look kExtraCaption{kTransparent, 0x0000FF, kCentre, u"Tahoma", 12, true};
// 0xFF0000 is blue here, not red, because blue is the highest byte.
constexpr Look kWebAddress{kWindowBackground, 0xFF0000, kCentre, u"MS Sans Serif", 12, false};
// Right-aligned so that the caption ends beside its counter: Label1 reaches 4485 + 780 = 5265
// twips and the box starts at 5280, one pixel further on. The narrow face helps the word fit into
// 52 pixels.
constexpr Look kCounterCaption{kWindowBackground, kWindowText, kRight, u"Arial Narrow", 11.25, true};
// For Label2, whose rectangle lies wholly within that of Label5. Label5 is listed earlier, so it
// stands in front and its opaque back covers this label; swapping the two rows would bring this
// one into view.
constexpr Look kHiddenAddress{kWindowBackground, kWindowText, kLeft, u"MS Sans Serif", 8.25, false};
// The back is a fixed grey, so the text is a literal black instead of kWindowText, which would
// follow the desktop's theme and could turn light on light.
constexpr Look kClearCaption{kScrollBars, 0x000000, kCentre, u"Arial Narrow", 11.25, true};
// Fills the look column of rows that show only a picture. The empty family and 0 points are no
// usable font, so this look must not be given to a control that shows text.
constexpr Look kPicture{kTransparent, kWindowText, kCentre, u"", 0, false};

// The address comes from the build settings, so the label needs no edit here when it changes.
constexpr const char* kWeb = LOTTERY_WEB_ADDRESS;
// The blank is joined on by the compiler, which works only while the macro expands to a string
// literal; a variable in its place would not compile.
constexpr const char* kWebWithBlank = " " LOTTERY_WEB_ADDRESS;

using M = Form1Module;
using P = Artwork;
// Words for the visible and enabled columns. They are all plain bools, so the compiler does not
// notice two swapped columns. Row order in the table below matters: among labels and pictures the
// earlier row stands in front, so the tickets come last, behind the rest. Tab indices need only be
// distinct and in order, and gaps do no harm: 40 is followed by 35. An index of -1 keeps a control
// out of the tab order.
constexpr bool shown = true, hidden = false, on = true, off = false;

// clang-format off
constexpr ControlRow kControls[] = {
// name          binding         left  top   width height  visible enabled text            look              tool tip         tab picture        accessible name
{"Text(19)",     Tx{19},         4440, 4320,  495,  495,   hidden, on,     "",            kExtraBox,        "",             45, P::None,       QT_TRANSLATE_NOOP("Form1", "Первый дополнительный номер")},
{"Text(18)",     Tx{18},         5040, 4320,  495,  495,   hidden, on,     "",            kExtraBox,        "",             44, P::None,       QT_TRANSLATE_NOOP("Form1", "Дополнительный номер")},
{"Knopka559",    &M::Knopka559,  2520, 9120,  855,  375,   shown,  on,     "5 из 6&9",    kModeButton,      "PowerBall",    43, P::None,       ""},
{"Knopka575",    &M::Knopka575,  3360, 9120,  855,  375,   shown,  on,     "5 из &70",    kModeButton,      "MegaMillions", 42, P::None,       ""},
{"Knopka550",    &M::Knopka550,  1680, 9120,  855,  375,   shown,  on,     "5 из 5&0",    kModeButton,      "EuroMillions", 41, P::None,       ""},
{"Text19",       &M::Text19,     1500,  480, 3510,  615,   shown,  on,     "Спортлото 6 из 45", kTitleBox,  "",             40, P::None,       QT_TRANSLATE_NOOP("Form1", "Название лотереи")},
{"box",          &M::box,        5280, 9120,  375,  285,   shown,  on,     "0",           kCounterBox,      "",             35, P::None,       QT_TRANSLATE_NOOP("Form1", "Счётчик тиражей")},
{"shar1",        &M::shar1,       360, 6000,  375,  375,   shown,  on,     "",            kBallBox,         "",             34, P::None,       QT_TRANSLATE_NOOP("Form1", "Шар 1")},
{"shar2",        &M::shar2,      1440, 6000,  375,  375,   shown,  on,     "",            kBallBox,         "",             33, P::None,       QT_TRANSLATE_NOOP("Form1", "Шар 2")},
{"shar3",        &M::shar3,      2520, 6000,  375,  375,   shown,  on,     "",            kBallBox,         "",             32, P::None,       QT_TRANSLATE_NOOP("Form1", "Шар 3")},
{"shar4",        &M::shar4,      3600, 6000,  375,  375,   shown,  on,     "",            kBallBox,         "",             31, P::None,       QT_TRANSLATE_NOOP("Form1", "Шар 4")},
{"shar5",        &M::shar5,      4680, 6000,  375,  375,   shown,  on,     "",            kBallBox,         "",             30, P::None,       QT_TRANSLATE_NOOP("Form1", "Шар 5")},
{"shar6",        &M::shar6,      5760, 6000,  375,  375,   shown,  on,     "",            kBallBox,         "",             29, P::None,       QT_TRANSLATE_NOOP("Form1", "Шар 6")},
{"Knopka",       &M::Knopka,     2400, 7440, 2175,  615,   shown,  on,     "",            kStartButton,     "",             28, P::Start,      QT_TRANSLATE_NOOP("Form1", "Запустить")},
{"Knopka2",      &M::Knopka2,    2400, 7440, 2175,  615,   hidden, on,     "",            kStartButton,     "",             27, P::Start,      QT_TRANSLATE_NOOP("Form1", "Запустить")},
{"Knopka6_45",   &M::Knopka6_45,  840, 9120,  855,  375,   hidden, on,     "6 из &45",    kModeButton,      QT_TRANSLATE_NOOP("Form1", "Гослото"),      26, P::None,       ""},
{"Knopka5_36",   &M::Knopka5_36,    0, 9120,  855,  375,   shown,  on,     "5 из &36",    kModeButton,      QT_TRANSLATE_NOOP("Form1", "Гослото"),      25, P::None,       ""},
{"Clear",        &M::Clear,      6720, 9120,  375,  375,   shown,  on,     "",            kWhiteButton,     QT_TRANSLATE_NOOP("Form1", "очистить поле"), 24, P::Clear,     QT_TRANSLATE_NOOP("Form1", "Очистить поле")},
{"shar7",        &M::shar7,       360, 6000,  375,  375,   hidden, on,     "",            kBallBox,         "",             23, P::None,       QT_TRANSLATE_NOOP("Form1", "Шар 1")},
{"shar8",        &M::shar8,      1440, 6000,  375,  360,   hidden, on,     "",            kBallBox,         "",             22, P::None,       QT_TRANSLATE_NOOP("Form1", "Шар 2")},
{"shar9",        &M::shar9,      2520, 6000,  375,  375,   hidden, on,     "",            kBallBox,         "",             21, P::None,       QT_TRANSLATE_NOOP("Form1", "Шар 3")},
{"shar10",       &M::shar10,     3600, 6000,  375,  405,   hidden, on,     "",            kBallBox,         "",             20, P::None,       QT_TRANSLATE_NOOP("Form1", "Шар 4")},
{"shar11",       &M::shar11,     4680, 6000,  375,  405,   hidden, on,     "",            kBallBox,         "",             19, P::None,       QT_TRANSLATE_NOOP("Form1", "Шар 5")},
{"Text(0)",      Tx{0},          6840,  240, 2655,  375,   shown,  on,     "",            kVariantBox,      "",             18, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 1")},
{"Text(1)",      Tx{1},          6840,  720, 2655,  375,   shown,  on,     "",            kVariantBox,      "",             17, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 2")},
{"Text(2)",      Tx{2},          6840, 1200, 2655,  375,   shown,  on,     "",            kVariantBox,      "",             16, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 3")},
{"Text(3)",      Tx{3},          6840, 1680, 2655,  375,   shown,  on,     "",            kVariantBox,      "",             15, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 4")},
{"Text(4)",      Tx{4},          6840, 2160, 2655,  375,   shown,  on,     "",            kVariantBox,      "",             14, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 5")},
{"Text(5)",      Tx{5},          6840, 2640, 2655,  375,   shown,  on,     "",            kVariantBox,      "",             13, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 6")},
{"Text(6)",      Tx{6},          6840, 3120, 2655,  375,   shown,  on,     "",            kVariantBox,      "",             12, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 7")},
{"Text(7)",      Tx{7},          6840, 3600, 2655,  375,   shown,  on,     "",            kVariantBox,      "",             11, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 8")},
{"Text(8)",      Tx{8},          6840, 4080, 2655,  375,   shown,  on,     "",            kVariantBox,      "",             10, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 9")},
{"Text(9)",      Tx{9},          6840, 4560, 2655,  375,   shown,  on,     "",            kVariantBox,      "",              9, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 10")},
{"Text(10)",     Tx{10},         6840, 5040, 2655,  375,   shown,  on,     "",            kVariantBox,      "",              8, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 11")},
{"Text(11)",     Tx{11},         6840, 5520, 2655,  375,   shown,  on,     "",            kVariantBox,      "",              7, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 12")},
{"Text(12)",     Tx{12},         6840, 6000, 2655,  375,   shown,  on,     "",            kVariantBox,      "",              6, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 13")},
{"Text(13)",     Tx{13},         6840, 6480, 2655,  375,   shown,  on,     "",            kVariantBox,      "",              5, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 14")},
{"Text(14)",     Tx{14},         6840, 6960, 2655,  375,   shown,  on,     "",            kVariantBox,      "",              4, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 15")},
{"Text(15)",     Tx{15},         6840, 7440, 2655,  375,   shown,  on,     "",            kVariantBox,      "",              3, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 16")},
{"Text(16)",     Tx{16},         6840, 7920, 2655,  375,   shown,  on,     "",            kVariantBox,      "",              2, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 17")},
{"Udalit",       &M::Udalit,     7200, 9120, 2295,  375,   shown,  off,    "",            kWhiteButton,     "",              1, P::Delete,     QT_TRANSLATE_NOOP("Form1", "Удалить варианты"), QT_TRANSLATE_NOOP("Form1", "Alt+У")},
{"Text(17)",     Tx{17},         6840, 8400, 2655,  375,   shown,  on,     QT_TRANSLATE_NOOP("Form1", "18 вариантов"), kVariantBox,     "",              0, P::None,       QT_TRANSLATE_NOOP("Form1", "Вариант 18")},
{"Label6",       &M::Label6,     2520, 6960, 1935,  375,   hidden, on,     "EuroJackpot", kEuroToggle,      "",             -1, P::None,       "", QT_TRANSLATE_NOOP("Form1", "Alt+Е")},
{"Label4",       &M::Label4,     2640, 4920, 1695,  375,   hidden, on,     "Lucky Stars", kExtraCaption,    "",             -1, P::None,       ""},
{"Image14",      &M::Image14,     120, 7680, 1005,  960,   hidden, on,     "",            kPicture,         "",             -1, P::BallEur,    QT_TRANSLATE_NOOP("Form1", "Европейский шар")},
{"Image13",      &M::Image13,    1200, 7200, 1080, 1050,   hidden, on,     "",            kPicture,         "",             -1, P::BallRus,    QT_TRANSLATE_NOOP("Form1", "Российский шар")},
{"Image12",      &M::Image12,     120, 7200, 1005,  990,   hidden, on,     "",            kPicture,         "",             -1, P::BallAmer,   QT_TRANSLATE_NOOP("Form1", "Американский шар")},
{"Image11",      &M::Image11,    5400, 5640, 1080, 1050,   shown,  on,     "",            kPicture,         "",             -1, P::BallRus,    QT_TRANSLATE_NOOP("Form1", "Рисунок шара 6")},
{"Image10",      &M::Image10,    4320, 5640, 1080, 1050,   shown,  on,     "",            kPicture,         "",             -1, P::BallRus,    QT_TRANSLATE_NOOP("Form1", "Рисунок шара 5")},
{"Image9",       &M::Image9,     3240, 5640, 1080, 1050,   shown,  on,     "",            kPicture,         "",             -1, P::BallRus,    QT_TRANSLATE_NOOP("Form1", "Рисунок шара 4")},
{"Image8",       &M::Image8,     2160, 5640, 1080, 1050,   shown,  on,     "",            kPicture,         "",             -1, P::BallRus,    QT_TRANSLATE_NOOP("Form1", "Рисунок шара 3")},
{"Image7",       &M::Image7,     1080, 5640, 1080, 1050,   shown,  on,     "",            kPicture,         "",             -1, P::BallRus,    QT_TRANSLATE_NOOP("Form1", "Рисунок шара 2")},
{"Image6",       &M::Image6,        0, 5640, 1080, 1050,   shown,  on,     "",            kPicture,         "",             -1, P::BallRus,    QT_TRANSLATE_NOOP("Form1", "Рисунок шара 1")},
{"Image5",       &M::Image5,      120,  120, 5550, 6315,   hidden, on,     "",            kPicture,         "",             -1, P::TicketPower, QT_TRANSLATE_NOOP("Form1", "Билет PowerBall")},
{"Image4",       &M::Image4,      120,  120, 5550, 6315,   hidden, on,     "",            kPicture,         "",             -1, P::TicketMega, QT_TRANSLATE_NOOP("Form1", "Билет MegaMillions")},
{"Image3",       &M::Image3,      120,  120, 5580, 4770,   hidden, on,     "",            kPicture,         "",             -1, P::TicketEuro, QT_TRANSLATE_NOOP("Form1", "Билет EuroMillions и EuroJackpot")},
{"Label5",       &M::Label5,     2040,  120, 2415,  375,   shown,  on,     kWeb,           kWebAddress,      "",             -1, P::None,       ""},
{"Label1",       &M::Label1,     4485, 9120,  780,  300,   shown,  on,     QT_TRANSLATE_NOOP("Form1", "Вариант"),     kCounterCaption,  "",             -1, P::None,       ""},
{"Label2",       &M::Label2,     2160,  120, 2055,  375,   shown,  on,     kWebWithBlank,  kHiddenAddress,   "",             -1, P::None,       ""},
{"Label3",       &M::Label3,     5760, 9120,  915,  300,   shown,  on,     QT_TRANSLATE_NOOP("Form1", "Очистить"),    kClearCaption,    "",             -1, P::None,       ""},
{"Image1",       &M::Image1,        0,    0, 5085, 4335,   hidden, on,     "",            kPicture,         "",             -1, P::Ticket5x36, QT_TRANSLATE_NOOP("Form1", "Билет Спортлото 5 из 36")},
{"Image2",       &M::Image2,        0,    0, 5085, 5340,   shown,  on,     "",            kPicture,         "",             -1, P::Ticket6x45, QT_TRANSLATE_NOOP("Form1", "Билет Спортлото 6 из 45")},
};

using enum MenuPlace;
// An entry belongs to the nearest TopMenu above it, so moving a row can move it to another menu:
// Open, Save and Exit fall under File, A5x36 and A6x45 under Gosloto. About is a TopCommand
// because no entries follow it. QT_TRANSLATE_NOOP only marks a text for the translators and leaves
// it unchanged, so the translation has to be looked up at run time under the same context,
// "Form1"; captions without the mark, such as "PowerBall", are not collected.
constexpr MenuRow kMenus[] = {
// member        place        name       caption                 enabled checked
{&M::File,     {TopMenu,    "File",    QT_TRANSLATE_NOOP("Form1", "&Файл"),                on,     false}},
{&M::Open,     {Entry,      "Open",    QT_TRANSLATE_NOOP("Form1", "Открыть Блокнот"),     on,     false}},
{&M::Save,     {Entry,      "Save",    QT_TRANSLATE_NOOP("Form1", "Сохранить варианты"),  on,     false}},
{&M::Exit,     {Entry,      "Exit",    QT_TRANSLATE_NOOP("Form1", "Выход"),               on,     false}},
{&M::Gosloto,  {TopMenu,    "Gosloto", QT_TRANSLATE_NOOP("Form1", "&Лотерея"),             on,     false}},
{&M::A5x36,    {Entry,      "A5x36",   "5 из 36",             on,     false}},
{&M::A6x45,    {Entry,      "A6x45",   "6 из 45",             on,     true}},
{&M::Loto,     {TopMenu,    "Loto",    "&Lottery",            on,     false}},
{&M::A5x50,    {Entry,      "A5x50",   "EuroMillions",        on,     false}},
{&M::A5x59,    {Entry,      "A5x59",   "PowerBall",           on,     false}},
{&M::A5x75,    {Entry,      "A5x75",   "MegaMillions",        on,     false}},
{&M::About,    {TopCommand, "About",   QT_TRANSLATE_NOOP("Form1", "&О программе"),         on,     false}},
};
// clang-format on

}  // namespace

// The span views a constant array that lasts as long as the program, so a caller may keep pointers
// to single rows. Nothing is copied, and the rows come in table order, on which the stacking
// depends.
std::span<const ControlRow> controls() { return kControls; }
// Callers must walk the rows from first to last, because an entry does not name its menu and only
// its position tells.
std::span<const MenuRow> menus() { return kMenus; }

}  // namespace layout_table
