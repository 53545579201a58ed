// The main window as designed: every control with its place and size in twips, its first
// state, text, look and tab index; then the menu bar.
#include "mainwin/layout_table.h"


#include "build_info.h"

namespace layout {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

constexpr Look kExtraBox{0x00FFFF, kWindowText, kCentre, u"Arial", 18, true};
constexpr Look kModeButton{kButtonFace, kButtonText, kCentre, u"MS Sans Serif", 8.25, true};
constexpr Look kTitleBox{0x0000FF, 0x00FFFF, kCentre, u"Arial", 14.25, true};
constexpr Look kCounterBox{0x00FFFF, kWindowText, kRight, u"MS Sans Serif", 12, true};
constexpr Look kBallBox{kWindowBackground, kWindowText, kCentre, u"Arial", 14.25, true};
constexpr Look kVariantBox{kWindowBackground, kWindowText, kCentre, u"Tahoma", 11.25, true};
constexpr Look kStartButton{kButtonFace, kButtonText, kCentre, u"MS Sans Serif", 8.25, false};
constexpr Look kWhiteButton{0xFFFFFF, kButtonText, kCentre, u"MS Sans Serif", 8.25, false};
constexpr Look kEuroToggle{0x0000FF, 0x00FFFF, kCentre, u"Tahoma", 12, true};
constexpr Look kExtraCaption{kTransparent, 0x0000FF, kCentre, u"Tahoma", 12, true};
constexpr Look kWebAddress{kWindowBackground, 0xFF0000, kCentre, u"MS Sans Serif", 12, false};
constexpr Look kCounterCaption{kWindowBackground, kWindowText, kRight, u"Arial Narrow", 11.25, true};
constexpr Look kHiddenAddress{kWindowBackground, kWindowText, kLeft, u"MS Sans Serif", 8.25, false};
constexpr Look kClearCaption{kScrollBars, 0x000000, kCentre, u"Arial Narrow", 11.25, true};
constexpr Look kPicture{kTransparent, kWindowText, kCentre, u"", 0, false};

constexpr QStringView kWeb = u"" LOTTERY_WEB_ADDRESS;
constexpr QStringView kWebWithBlank = u" " LOTTERY_WEB_ADDRESS;

using K = Kind;
using P = Picture;
constexpr bool shown = true, hidden = false, on = true, off = false;

// clang-format off
constexpr ControlRow kControls[] = {
// name          member              Text kind              left  top   width height  visible enabled text            look              tool tip         tab picture        accessible name
{"Text(19)",     nullptr,            19, K::TextBox,        4440, 4320,  495,  495,   hidden, on,     u"",            kExtraBox,        u"",             45, P::None,       u"Первый дополнительный номер"},
{"Text(18)",     nullptr,            18, K::TextBox,        5040, 4320,  495,  495,   hidden, on,     u"",            kExtraBox,        u"",             44, P::None,       u"Дополнительный номер"},
{"Knopka559",    &Form1::Knopka559,  -1, K::Button,         2520, 9120,  855,  375,   shown,  on,     u"5 из 69",     kModeButton,      u"PowerBall",    43, P::None,       u""},
{"Knopka575",    &Form1::Knopka575,  -1, K::Button,         3360, 9120,  855,  375,   shown,  on,     u"5 из 70",     kModeButton,      u"MegaMillions", 42, P::None,       u""},
{"Knopka550",    &Form1::Knopka550,  -1, K::Button,         1680, 9120,  855,  375,   shown,  on,     u"5 из 50",     kModeButton,      u"EuroMillions", 41, P::None,       u""},
{"Text19",       &Form1::Text19,     -1, K::TextBox,        1500,  480, 3510,  615,   shown,  on,     u"Спортлото 6 из 45", kTitleBox,  u"",             40, P::None,       u"Название лотереи"},
{"box",          &Form1::box,        -1, K::TextBox,        5280, 9120,  375,  285,   shown,  on,     u"0",           kCounterBox,      u"",             35, P::None,       u"Счётчик тиражей"},
{"shar1",        &Form1::shar1,      -1, K::TextBox,         360, 6000,  375,  375,   shown,  on,     u"",            kBallBox,         u"",             34, P::None,       u"Шар 1"},
{"shar2",        &Form1::shar2,      -1, K::TextBox,        1440, 6000,  375,  375,   shown,  on,     u"",            kBallBox,         u"",             33, P::None,       u"Шар 2"},
{"shar3",        &Form1::shar3,      -1, K::TextBox,        2520, 6000,  375,  375,   shown,  on,     u"",            kBallBox,         u"",             32, P::None,       u"Шар 3"},
{"shar4",        &Form1::shar4,      -1, K::TextBox,        3600, 6000,  375,  375,   shown,  on,     u"",            kBallBox,         u"",             31, P::None,       u"Шар 4"},
{"shar5",        &Form1::shar5,      -1, K::TextBox,        4680, 6000,  375,  375,   shown,  on,     u"",            kBallBox,         u"",             30, P::None,       u"Шар 5"},
{"shar6",        &Form1::shar6,      -1, K::TextBox,        5760, 6000,  375,  375,   shown,  on,     u"",            kBallBox,         u"",             29, P::None,       u"Шар 6"},
{"Knopka",       &Form1::Knopka,     -1, K::PictureButton,  2400, 7440, 2175,  615,   shown,  on,     u"",            kStartButton,     u"",             28, P::Start,      u"Запустить"},
{"Knopka2",      &Form1::Knopka2,    -1, K::PictureButton,  2400, 7440, 2175,  615,   hidden, on,     u"",            kStartButton,     u"",             27, P::Start,      u"Запустить"},
{"Knopka6_45",   &Form1::Knopka6_45, -1, K::Button,          840, 9120,  855,  375,   hidden, on,     u"6 из 45",     kModeButton,      u"Гослото",      26, P::None,       u""},
{"Knopka5_36",   &Form1::Knopka5_36, -1, K::Button,            0, 9120,  855,  375,   shown,  on,     u"5 из 36",     kModeButton,      u"Гослото",      25, P::None,       u""},
{"Clear",        &Form1::Clear,      -1, K::PictureButton,  6720, 9120,  375,  375,   shown,  on,     u"",            kWhiteButton,     u"очистить поле", 24, P::Clear,     u"Очистить поле"},
{"shar7",        &Form1::shar7,      -1, K::TextBox,         360, 6000,  375,  375,   hidden, on,     u"",            kBallBox,         u"",             23, P::None,       u"Шар 1"},
{"shar8",        &Form1::shar8,      -1, K::TextBox,        1440, 6000,  375,  360,   hidden, on,     u"",            kBallBox,         u"",             22, P::None,       u"Шар 2"},
{"shar9",        &Form1::shar9,      -1, K::TextBox,        2520, 6000,  375,  375,   hidden, on,     u"",            kBallBox,         u"",             21, P::None,       u"Шар 3"},
{"shar10",       &Form1::shar10,     -1, K::TextBox,        3600, 6000,  375,  405,   hidden, on,     u"",            kBallBox,         u"",             20, P::None,       u"Шар 4"},
{"shar11",       &Form1::shar11,     -1, K::TextBox,        4680, 6000,  375,  405,   hidden, on,     u"",            kBallBox,         u"",             19, P::None,       u"Шар 5"},
{"Text(0)",      nullptr,             0, K::TextBox,        6840,  240, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",             18, P::None,       u"Вариант 1"},
{"Text(1)",      nullptr,             1, K::TextBox,        6840,  720, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",             17, P::None,       u"Вариант 2"},
{"Text(2)",      nullptr,             2, K::TextBox,        6840, 1200, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",             16, P::None,       u"Вариант 3"},
{"Text(3)",      nullptr,             3, K::TextBox,        6840, 1680, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",             15, P::None,       u"Вариант 4"},
{"Text(4)",      nullptr,             4, K::TextBox,        6840, 2160, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",             14, P::None,       u"Вариант 5"},
{"Text(5)",      nullptr,             5, K::TextBox,        6840, 2640, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",             13, P::None,       u"Вариант 6"},
{"Text(6)",      nullptr,             6, K::TextBox,        6840, 3120, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",             12, P::None,       u"Вариант 7"},
{"Text(7)",      nullptr,             7, K::TextBox,        6840, 3600, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",             11, P::None,       u"Вариант 8"},
{"Text(8)",      nullptr,             8, K::TextBox,        6840, 4080, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",             10, P::None,       u"Вариант 9"},
{"Text(9)",      nullptr,             9, K::TextBox,        6840, 4560, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",              9, P::None,       u"Вариант 10"},
{"Text(10)",     nullptr,            10, K::TextBox,        6840, 5040, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",              8, P::None,       u"Вариант 11"},
{"Text(11)",     nullptr,            11, K::TextBox,        6840, 5520, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",              7, P::None,       u"Вариант 12"},
{"Text(12)",     nullptr,            12, K::TextBox,        6840, 6000, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",              6, P::None,       u"Вариант 13"},
{"Text(13)",     nullptr,            13, K::TextBox,        6840, 6480, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",              5, P::None,       u"Вариант 14"},
{"Text(14)",     nullptr,            14, K::TextBox,        6840, 6960, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",              4, P::None,       u"Вариант 15"},
{"Text(15)",     nullptr,            15, K::TextBox,        6840, 7440, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",              3, P::None,       u"Вариант 16"},
{"Text(16)",     nullptr,            16, K::TextBox,        6840, 7920, 2655,  375,   shown,  on,     u"",            kVariantBox,      u"",              2, P::None,       u"Вариант 17"},
{"Udalit",       &Form1::Udalit,     -1, K::PictureButton,  7200, 9120, 2295,  375,   shown,  off,    u"",            kWhiteButton,     u"",              1, P::Delete,     u"Удалить варианты"},
{"Text(17)",     nullptr,            17, K::TextBox,        6840, 8400, 2655,  375,   shown,  on,     u"18 вариантов", kVariantBox,     u"",              0, P::None,       u"Вариант 18"},
{"Label6",       &Form1::Label6,     -1, K::Label,          2520, 6960, 1935,  375,   hidden, on,     u"EuroJackpot", kEuroToggle,      u"",             -1, P::None,       u""},
{"Label4",       &Form1::Label4,     -1, K::Label,          2640, 4920, 1695,  375,   hidden, on,     u"Lucky Stars", kExtraCaption,    u"",             -1, P::None,       u""},
{"Image14",      &Form1::Image14,    -1, K::Picture,         120, 7680, 1005,  960,   hidden, on,     u"",            kPicture,         u"",             -1, P::BallEur,    u""},
{"Image13",      &Form1::Image13,    -1, K::Picture,        1200, 7200, 1080, 1050,   hidden, on,     u"",            kPicture,         u"",             -1, P::BallRus,    u""},
{"Image12",      &Form1::Image12,    -1, K::Picture,         120, 7200, 1005,  990,   hidden, on,     u"",            kPicture,         u"",             -1, P::BallAmer,   u""},
{"Image11",      &Form1::Image11,    -1, K::Picture,        5400, 5640, 1080, 1050,   shown,  on,     u"",            kPicture,         u"",             -1, P::BallRus,    u""},
{"Image10",      &Form1::Image10,    -1, K::Picture,        4320, 5640, 1080, 1050,   shown,  on,     u"",            kPicture,         u"",             -1, P::BallRus,    u""},
{"Image9",       &Form1::Image9,     -1, K::Picture,        3240, 5640, 1080, 1050,   shown,  on,     u"",            kPicture,         u"",             -1, P::BallRus,    u""},
{"Image8",       &Form1::Image8,     -1, K::Picture,        2160, 5640, 1080, 1050,   shown,  on,     u"",            kPicture,         u"",             -1, P::BallRus,    u""},
{"Image7",       &Form1::Image7,     -1, K::Picture,        1080, 5640, 1080, 1050,   shown,  on,     u"",            kPicture,         u"",             -1, P::BallRus,    u""},
{"Image6",       &Form1::Image6,     -1, K::Picture,           0, 5640, 1080, 1050,   shown,  on,     u"",            kPicture,         u"",             -1, P::BallRus,    u""},
{"Image5",       &Form1::Image5,     -1, K::Picture,         120,  120, 5550, 6315,   hidden, on,     u"",            kPicture,         u"",             -1, P::TicketPower, u""},
{"Image4",       &Form1::Image4,     -1, K::Picture,         120,  120, 5550, 6315,   hidden, on,     u"",            kPicture,         u"",             -1, P::TicketMega, u""},
{"Image3",       &Form1::Image3,     -1, K::Picture,         120,  120, 5580, 4770,   hidden, on,     u"",            kPicture,         u"",             -1, P::TicketEuro, u""},
{"Label5",       &Form1::Label5,     -1, K::Label,          2040,  120, 2415,  375,   shown,  on,     kWeb,           kWebAddress,      u"",             -1, P::None,       u""},
{"Label1",       &Form1::Label1,     -1, K::Label,          4485, 9120,  780,  300,   shown,  on,     u"Вариант",     kCounterCaption,  u"",             -1, P::None,       u""},
{"Label2",       &Form1::Label2,     -1, K::Label,          2160,  120, 2055,  375,   shown,  on,     kWebWithBlank,  kHiddenAddress,   u"",             -1, P::None,       u""},
{"Label3",       &Form1::Label3,     -1, K::Label,          5760, 9120,  915,  300,   shown,  on,     u"Очистить",    kClearCaption,    u"",             -1, P::None,       u""},
{"Image1",       &Form1::Image1,     -1, K::Picture,           0,    0, 5085, 4335,   hidden, on,     u"",            kPicture,         u"",             -1, P::Ticket5x36, u""},
{"Image2",       &Form1::Image2,     -1, K::Picture,           0,    0, 5085, 5340,   shown,  on,     u"",            kPicture,         u"",             -1, P::Ticket6x45, u""},
};

constexpr MenuRow kMenus[] = {
// name       member           caption                 top    checkable checked
{"File",      &Form1::File,    u"Файл",                true,  false, false},
{"Open",      &Form1::Open,    u"Открыть Блокнот",     false, false, false},
{"Save",      &Form1::Save,    u"Сохранить варианты",  false, false, false},
{"Exit",      &Form1::Exit,    u"Выход",               false, false, false},
{"Gosloto",   &Form1::Gosloto, u"Лотерея",             true,  false, false},
{"A5x36",     &Form1::A5x36,   u"5 из 36",             false, true,  false},
{"A6x45",     &Form1::A6x45,   u"6 из 45",             false, true,  true},
{"Loto",      &Form1::Loto,    u"Lottery",             true,  false, false},
{"A5x50",     &Form1::A5x50,   u"EuroMillions",        false, true,  false},
{"A5x59",     &Form1::A5x59,   u"PowerBall",           false, true,  false},
{"A5x75",     &Form1::A5x75,   u"MegaMillions",        false, true,  false},
{"About",     &Form1::About,   u"О программе",         true,  false, false},
};
// clang-format on

}  // namespace

std::span<const ControlRow> controls() { return kControls; }
std::span<const MenuRow> menus() { return kMenus; }

}  // namespace layout
