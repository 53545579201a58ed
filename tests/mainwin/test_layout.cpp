// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as built: its frame, every control's place, size, look and start-up
// state, stacking, tab order, menus and fonts.
#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "mainwin/fonts.h"
#include "notepad/notepad.h"
#include "support/form_fixture.h"
#include "support/lotteries.h"

// Compares a freshly built main window with a table of its controls written out in this test. The
// function designed() holds that table, one Row per control, with places in twips at 15 to the
// pixel; the tests look rows up by name and reach the matching handle or widget through handleOf()
// and widgetOf(). The order of the rows matters too, because the stacking test reads labels and
// pictures from front to back. Separate tables serve the menus, fonts and accessible names. Most
// tests build their own form, so one that hides controls cannot disturb the next.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, so the substitutes are in place before a form
    // is built. The font tests and the width test rely on them.
    void initTestCase() { installFontSubstitutes(); }
    void windowFrameAndInnerArea();
    void controlsStandAsDesigned_data();
    void controlsStandAsDesigned();
    void webAddressLabels();
    void startUpState();
    void accessibleNames_data();
    void accessibleNames();
    void textBoxesAndButtonsStandInFrontOfLabelsAndPictures();
    void earlierLabelsAndPicturesStandInFront();
    void frontControlTakesTheOverlap_data();
    void frontControlTakesTheOverlap();
    void tabOrderFollowsTabIndex();
    void menuBarHoldsFourMenusInOrder();
    void menuEntries_data();
    void menuEntries();
    void choosingAnEntryLeavesItsCheckMark();
    void fontsResolveToInstalledFonts_data();
    void fontsResolveToInstalledFonts();
    void widestLinesFitTheirBoxes();
};

namespace {

enum class Kind { TextBox, Button, Label, Picture };

// One control as the form must have it at start-up. The four measures are in twips: a left of 2400
// stands at pixel 160.
struct Row {
    QString name;
    Kind kind;
    int left, top, width, height;
    bool visible, enabled;
    const char* text;     // text or caption; null when not checked here
    const char* toolTip;  // null when not checked here
    int tab;              // -1 for labels and pictures
};

// Splits the controls into two layers. Text boxes and buttons make up the front layer, and labels
// and pictures the one behind, whatever their order in the table.
bool inFront(Kind kind) { return kind == Kind::TextBox || kind == Kind::Button; }

// The window's controls, in stacking order from front to back among labels and pictures.
const std::vector<Row>& designed()
{
    // Built on the first call and kept until the program ends, so the references and Row pointers
    // that the tests hold stay valid.
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        const auto add = [&r](const QString& name, Kind kind, int left, int top, int width, int height, bool visible,
                              bool enabled, const char* text, const char* toolTip, int tab) {
            r.push_back(Row{name, kind, left, top, width, height, visible, enabled, text, toolTip, tab});
        };
        const auto textName = [](int k) { return QStringLiteral("Text(%1)").arg(k); };
        const auto sharName = [](int k) { return QStringLiteral("shar%1").arg(k); };
        const auto imageName = [](int k) { return QStringLiteral("Image%1").arg(k); };

        add(textName(19), Kind::TextBox, 4440, 4320, 495, 495, false, true, "", nullptr, 45);
        add(textName(18), Kind::TextBox, 5040, 4320, 495, 495, false, true, "", nullptr, 44);
        add("Knopka559", Kind::Button, 2520, 9120, 855, 375, true, true, "5 из 69", "PowerBall", 43);
        add("Knopka575", Kind::Button, 3360, 9120, 855, 375, true, true, "5 из 70", "MegaMillions", 42);
        add("Knopka550", Kind::Button, 1680, 9120, 855, 375, true, true, "5 из 50", "EuroMillions", 41);
        add("Text19", Kind::TextBox, 1500, 480, 3510, 615, true, true, "Спортлото 6 из 45", nullptr, 40);
        add("box", Kind::TextBox, 5280, 9120, 375, 285, true, true, "0", nullptr, 35);
        // The six ball boxes stand 1080 twips apart and their tab indices run backwards. For shar3
        // the left is 360 + 2160 = 2520 twips, pixel 168, and the tab index is 35 - 3 = 32.
        for (int k = 1; k <= 6; ++k)
            add(sharName(k), Kind::TextBox, 360 + 1080 * (k - 1), 6000, 375, 375, true, true, "", nullptr, 35 - k);
        // The two start buttons share one place and size. Only one of them may be visible, and at
        // start-up that is Knopka.
        add("Knopka", Kind::Button, 2400, 7440, 2175, 615, true, true, nullptr, nullptr, 28);
        add("Knopka2", Kind::Button, 2400, 7440, 2175, 615, false, true, nullptr, nullptr, 27);
        add("Knopka6_45", Kind::Button, 840, 9120, 855, 375, false, true, "6 из 45", "Гослото", 26);
        add("Knopka5_36", Kind::Button, 0, 9120, 855, 375, true, true, "5 из 36", "Гослото", 25);
        add("Clear", Kind::Button, 6720, 9120, 375, 375, true, true, nullptr, "очистить поле", 24);
        // The five-ball boxes differ in height, so each has its own entry: shar8 takes
        // sharHeights[1], 360 twips or 24 pixels. All are multiples of 15, as the exact pixel
        // comparison needs.
        const int sharHeights[] = {375, 360, 375, 405, 405};
        for (int k = 7; k <= 11; ++k)
            add(sharName(k), Kind::TextBox, 360 + 1080 * (k - 7), 6000, 375, sharHeights[k - 7], false, true, "",
                nullptr, 30 - k);
        // The column steps down by 480 twips: Text(0) is at 240 and Text(16) at 7920. The tab
        // indices fall from 18 to 2, which leaves 1 for Udalit and 0 for Text(17).
        for (int k = 0; k <= 16; ++k)
            add(textName(k), Kind::TextBox, 6840, 240 + 480 * k, 2655, 375, true, true, "", nullptr, 18 - k);
        add("Udalit", Kind::Button, 7200, 9120, 2295, 375, true, false, nullptr, nullptr, 1);
        // Continues the column at 240 + 480 * 17 = 8400, but has a row of its own because it
        // starts with a text while the boxes above it start empty.
        add(textName(17), Kind::TextBox, 6840, 8400, 2655, 375, true, true, "18 вариантов", nullptr, 0);
        add("Label6", Kind::Label, 2520, 6960, 1935, 375, false, true, "EuroJackpot", nullptr, -1);
        add("Label4", Kind::Label, 2640, 4920, 1695, 375, false, true, "Lucky Stars", nullptr, -1);
        add("Image14", Kind::Picture, 120, 7680, 1005, 960, false, true, nullptr, nullptr, -1);
        add("Image13", Kind::Picture, 1200, 7200, 1080, 1050, false, true, nullptr, nullptr, -1);
        add("Image12", Kind::Picture, 120, 7200, 1005, 990, false, true, nullptr, nullptr, -1);
        // Counts down because rows go from front to back: Image11 is in front of Image10, and so
        // on to Image6. Each picture is as wide as the step, 1080 twips, so neighbours touch
        // without overlapping.
        for (int k = 11; k >= 6; --k)
            add(imageName(k), Kind::Picture, 1080 * (k - 6), 5640, 1080, 1050, true, true, nullptr, nullptr, -1);
        add("Image5", Kind::Picture, 120, 120, 5550, 6315, false, true, nullptr, nullptr, -1);
        add("Image4", Kind::Picture, 120, 120, 5550, 6315, false, true, nullptr, nullptr, -1);
        add("Image3", Kind::Picture, 120, 120, 5580, 4770, false, true, nullptr, nullptr, -1);
        add("Label5", Kind::Label, 2040, 120, 2415, 375, true, true, nullptr, nullptr, -1);
        add("Label1", Kind::Label, 4485, 9120, 780, 300, true, true, "Вариант", nullptr, -1);
        add("Label2", Kind::Label, 2160, 120, 2055, 375, true, true, nullptr, nullptr, -1);
        add("Label3", Kind::Label, 5760, 9120, 915, 300, true, true, "Очистить", nullptr, -1);
        add("Image1", Kind::Picture, 0, 0, 5085, 4335, false, true, nullptr, nullptr, -1);
        add("Image2", Kind::Picture, 0, 0, 5085, 5340, true, true, nullptr, nullptr, -1);
        return r;
    }();
    return rows;
}

const Row& rowOf(const QString& name)
{
    for (const Row& row : designed())
        if (row.name == name)
            return row;
    // A name missing from the table is a mistake in the test itself. qFatal() ends the program, so
    // no value has to be returned here.
    qFatal("no control %s in the test's table", qPrintable(name));
}

// Still in twips. The overlap of two controls is worked out at this scale and turned into pixels
// afterwards.
QRect twipsRect(const Row& row) { return QRect(row.left, row.top, row.width, row.height); }

// The handle of a control by its name, or null.
ControlHandle* handleOf(Form1& form, const QString& name)
{
    Form1Module& m = form.module();
    // Takes the names that end in a number apart: "Text(18)" gives "Text(" and 18, "shar7" gives
    // "shar" and 7. "Text19" does not match, as the pattern wants the bracket after Text, and is
    // found in the table of single boxes below.
    static const QRegularExpression numbered(QStringLiteral(R"(^(Text\(|shar|Image)(\d+)\)?$)"));
    if (const auto match = numbered.match(name); match.hasMatch()) {
        const int k = match.captured(2).toInt();
        const QString kind = match.captured(1);
        if (kind == u"Text(")
            return &m.Text(k);
        // The two branches yield pointers to different handle types. The cast gives them their
        // common base, without which the conditional would not compile.
        return kind == u"shar" ? static_cast<ControlHandle*>(&m.shar(k)) : &m.Image(k);
    }
    // These tables hold pointers to members and not to objects, so one static copy serves every
    // form: the member is picked from the module of the form passed in.
    static const QHash<QString, TextBox Form1Module::*> boxes{{"Text19", &Form1Module::Text19},
                                                              {"box", &Form1Module::box}};
    static const QHash<QString, Button Form1Module::*> buttons{
        {"Knopka", &Form1Module::Knopka},         {"Knopka2", &Form1Module::Knopka2},
        {"Knopka559", &Form1Module::Knopka559},   {"Knopka575", &Form1Module::Knopka575},
        {"Knopka550", &Form1Module::Knopka550},   {"Knopka6_45", &Form1Module::Knopka6_45},
        {"Knopka5_36", &Form1Module::Knopka5_36}, {"Clear", &Form1Module::Clear},
        {"Udalit", &Form1Module::Udalit}};
    static const QHash<QString, Label Form1Module::*> labels{
        {"Label1", &Form1Module::Label1}, {"Label2", &Form1Module::Label2}, {"Label3", &Form1Module::Label3},
        {"Label4", &Form1Module::Label4}, {"Label5", &Form1Module::Label5}, {"Label6", &Form1Module::Label6}};
    if (boxes.contains(name))
        return &(m.*boxes.value(name));
    if (buttons.contains(name))
        return &(m.*buttons.value(name));
    if (labels.contains(name))
        return &(m.*labels.value(name));
    // An unknown name gives null, which controlsStandAsDesigned() checks before it uses the
    // handle.
    return nullptr;
}

MenuItem* menuHandleOf(Form1& form, const QString& name)
{
    using M = Form1Module;
    // The same scheme as in handleOf(): member pointers by name, applied to the form given. A name
    // that is not in the table gives null.
    static const QHash<QString, MenuItem M::*> members{
        {"File", &M::File},       {"Open", &M::Open},   {"Save", &M::Save},   {"Exit", &M::Exit},
        {"Gosloto", &M::Gosloto}, {"A5x36", &M::A5x36}, {"A6x45", &M::A6x45}, {"Loto", &M::Loto},
        {"A5x50", &M::A5x50},     {"A5x59", &M::A5x59}, {"A5x75", &M::A5x75}, {"About", &M::About},
    };
    const auto it = members.constFind(name);
    return it == members.constEnd() ? nullptr : &(form.module().*it.value());
}

QWidget* widgetOf(Form1& form, const QString& name)
{
    ControlHandle* handle = handleOf(form, name);
    return handle ? handle->widget() : nullptr;
}

// What a control shows: a text box's text, a label's or a button's caption.
// A caption as it reads: the "&" that marks its access key is not shown.
QString withoutAccessKey(QString caption)
{
    // Each "&" is dropped and the character after it kept, so "&File" reads "File" and a doubled
    // "&&" reads as one "&".
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    return caption.replace(marker, QStringLiteral("\\1"));
}

QString shownText(Form1& form, const QString& name)
{
    // The name must be that of a text box, a label or a button, since whatever is neither of the
    // first two is taken for a button. An access key is removed from button captions only.
    QWidget* w = widgetOf(form, name);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    return withoutAccessKey(qobject_cast<QAbstractButton*>(w)->text());
}

// Qt paints the children of a widget in list order, so a higher index stands nearer the front. Two
// indices can be compared only between children of one parent.
int stackIndex(QWidget* w) { return w->parentWidget()->children().indexOf(w); }

}  // namespace

void LayoutTest::windowFrameAndInnerArea()
{
    ScriptedRuntime rt;
    Notepad notepad(rt);
    Form1 form(rt, notepad);
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Генератор лотерейных номеров"));
    QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The mask leaves the window type without hints such as the frameless one, so this checks for
    // a plain top-level window.
    QCOMPARE(form.windowFlags() & Qt::WindowType_Mask, Qt::Window);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* inner = form.centralWidget();
    QVERIFY(inner);
    // 638 by 634 pixels. The menu bar is not part of this area, which is why its height is added
    // to the form's height below.
    QCOMPARE(inner->size(), QSize(9570 / 15, 9510 / 15));
    // QRect::bottom() is the last row inside the rectangle, so the inner area starts one row
    // further down.
    QCOMPARE(inner->y(), form.menuBar()->geometry().bottom() + 1);
    QCOMPARE(form.height(), form.menuBar()->height() + 9510 / 15);

    // Right of the variant boxes (which end at 633 px) nothing stands: the bare inner area.
    const QImage image = inner->grab().toImage();
    // The area is 638 pixels wide, so column 636 lies between the boxes and the right edge. The
    // rows are near the top, about the middle and near the bottom of its 634.
    for (const int y : {2, 300, 632})
        QCOMPARE(image.pixelColor(636, y), QColor(Qt::white));

    // Both timers must exist under their names but stand still until a draw starts. The interval
    // is in milliseconds.
    for (const char* name : {"Timer1", "Timer2"}) {
        auto* timer = form.findChild<QTimer*>(QString::fromLatin1(name));
        QVERIFY2(timer, name);
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), 100);
    }
    // The named timers must be the very objects that the module's handles drive, not second ones
    // of the same name.
    QCOMPARE(form.findChild<QTimer*>(QStringLiteral("Timer1")), form.module().Timer1.timer());
    QCOMPARE(form.findChild<QTimer*>(QStringLiteral("Timer2")), form.module().Timer2.timer());
}

void LayoutTest::controlsStandAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    // The row carries only the name, which also labels a failure; the test fetches the other
    // values through rowOf().
    for (const Row& row : designed())
        QTest::newRow(qPrintable(row.name)) << row.name;
}

void LayoutTest::controlsStandAsDesigned()
{
    QFETCH(QString, name);
    const Row& row = rowOf(name);
    ScriptedRuntime rt;
    Notepad notepad(rt);
    Form1 form(rt, notepad);

    // The name has to be unique in the whole window, or a search by name could find another widget
    // than the handle's.
    const QList<QWidget*> named = form.findChildren<QWidget*>(name);
    QCOMPARE(named.size(), 1);
    ControlHandle* handle = handleOf(form, name);
    QVERIFY(handle);
    QCOMPARE(handle->widget(), named.front());
    QWidget* w = handle->widget();
    QCOMPARE(w->parentWidget(), form.centralWidget());

    // The handle speaks twips and the widget pixels, so both are checked. Knopka at 2400, 7440
    // with 2175 by 615 twips must have the geometry 160, 496, 145 by 41.
    QCOMPARE(handle->left(), row.left);
    QCOMPARE(handle->top(), row.top);
    QCOMPARE(handle->width(), row.width);
    QCOMPARE(handle->height(), row.height);
    // Every designed place is a whole number of pixels.
    QCOMPARE(w->geometry(), QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15));

    // This test does not call show(), and QWidget::isVisible() is false for children of a window
    // not shown. The handle therefore has to report the control's own setting.
    QCOMPARE(handle->visible(), row.visible);
    QCOMPARE(!w->testAttribute(Qt::WA_Disabled), row.enabled);

    switch (row.kind) {
    case Kind::TextBox: {
        auto* edit = qobject_cast<QLineEdit*>(w);
        QVERIFY(edit);
        QVERIFY(!edit->hasFrame());
        break;
    }
    case Kind::Button: QVERIFY(qobject_cast<QAbstractButton*>(w)); break;
    // Both kinds are QLabels. They must refuse the focus, in keeping with the -1 they have as tab
    // index in the table.
    case Kind::Label:
    case Kind::Picture:
        QVERIFY(qobject_cast<QLabel*>(w));
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        break;
    }
    // A null text means no check, while an empty one demands that the control be empty, as for the
    // ball boxes.
    if (row.text)
        QCOMPARE(shownText(form, name), QString::fromUtf8(row.text));
    if (row.toolTip)
        QCOMPARE(w->toolTip(), QString::fromUtf8(row.toolTip));
}

void LayoutTest::webAddressLabels()
{
    ScriptedRuntime rt;
    Notepad notepad(rt);
    Form1 form(rt, notepad);
    const QString address = form.module().Label5.caption();
    QVERIFY(!address.isEmpty());
    // The address must hold no blank at all, so that the leading blank of Label2, checked below,
    // is the only difference between the two labels.
    QVERIFY2(!address.contains(QRegularExpression(QStringLiteral("\\s"))), qPrintable(address));
    // fromUserInput() also accepts an address without a scheme and supplies one, so the caption
    // may be written in the short form. The dot in the host rules out a single bare word.
    const QUrl url = QUrl::fromUserInput(address);
    QVERIFY2(url.isValid() && url.host().contains(QLatin1Char('.')), qPrintable(address));
    QCOMPARE(form.module().Label2.caption(), QLatin1Char(' ') + address);
}

void LayoutTest::startUpState()
{
    FormFixture f;
    // Start-up shows the 6 из 45 layout: six balls with their pictures, the blank ticket, and the
    // buttons that lead to the other lotteries.
    for (const char* name :
         {"Image2", "Image6", "Image7", "Image8", "Image9", "Image10", "Image11", "shar1", "shar2", "shar3", "shar4",
          "shar5", "shar6", "Knopka", "Knopka5_36", "Knopka550", "Knopka559", "Knopka575"})
        QVERIFY2(handleOf(f.window, QString::fromLatin1(name))->visible(), name);
    // Knopka6_45 is hidden because its lottery is the one already laid out. The other names belong
    // to layouts that are not showing.
    for (const char* name : {"Image1", "Image3", "Image4", "Image5", "Knopka2", "Knopka6_45", "shar7", "shar8", "shar9",
                             "shar10", "shar11", "Text(18)", "Text(19)", "Label4", "Label6"})
        QVERIFY2(!handleOf(f.window, QString::fromLatin1(name))->visible(), name);

    QCOMPARE(f.m.Text(17).text(), QStringLiteral("18 вариантов"));
    QCOMPARE(f.m.box.text(), QStringLiteral("0"));
    QVERIFY(!f.m.Udalit.enabled());
    QVERIFY(f.m.Knopka.enabled());
    QVERIFY(!f.m.Timer1.enabled());
    QVERIFY(!f.m.Timer2.enabled());

    // Goes through all actions of the window, menus included, so the comparison also fails if a
    // second entry is checked.
    QStringList checked;
    for (QAction* action : f.window.findChildren<QAction*>())
        if (action->isChecked())
            checked << action->objectName();
    QCOMPARE(checked, QStringList{QStringLiteral("A6x45")});
}

void LayoutTest::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("shar1") << "shar1"
                           << "Шар 1";
    QTest::newRow("shar6") << "shar6"
                           << "Шар 6";
    // The variant boxes count from 0 but their spoken names from 1, so Text(17) is read out as 18.
    // The ball boxes already count from 1 and keep their number.
    QTest::newRow("Text(0)") << "Text(0)"
                             << "Вариант 1";
    QTest::newRow("Text(17)") << "Text(17)"
                              << "Вариант 18";
    QTest::newRow("box") << "box"
                         << "Счётчик тиражей";
    QTest::newRow("Knopka") << "Knopka"
                            << "Запустить";
}

void LayoutTest::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    ScriptedRuntime rt;
    Notepad notepad(rt);
    Form1 form(rt, notepad);
    QCOMPARE(widgetOf(form, name)->accessibleName(), accessibleName);
}

void LayoutTest::textBoxesAndButtonsStandInFrontOfLabelsAndPictures()
{
    ScriptedRuntime rt;
    Notepad notepad(rt);
    Form1 form(rt, notepad);
    // Any index is above -1, so the first label or picture always replaces it. The name is kept
    // along with the index for the failure message.
    int frontmostBehind = -1;
    QString frontmostBehindName;
    for (const Row& row : designed())
        if (!inFront(row.kind) && stackIndex(widgetOf(form, row.name)) > frontmostBehind) {
            frontmostBehind = stackIndex(widgetOf(form, row.name));
            frontmostBehindName = row.name;
        }
    // Being in front of the frontmost label or picture means being in front of them all, so one
    // comparison for each text box or button is enough.
    for (const Row& row : designed())
        if (inFront(row.kind))
            QVERIFY2(stackIndex(widgetOf(form, row.name)) > frontmostBehind,
                     qPrintable(row.name + QStringLiteral(" is behind ") + frontmostBehindName));
}

void LayoutTest::earlierLabelsAndPicturesStandInFront()
{
    ScriptedRuntime rt;
    Notepad notepad(rt);
    Form1 form(rt, notepad);
    // Only neighbours in the table are compared. As each stands in front of the next, the order
    // holds for the whole list.
    const Row* previous = nullptr;
    for (const Row& row : designed()) {
        if (inFront(row.kind))
            continue;
        if (previous)
            QVERIFY2(stackIndex(widgetOf(form, previous->name)) > stackIndex(widgetOf(form, row.name)),
                     qPrintable(previous->name + QStringLiteral(" should stand in front of ") + row.name));
        previous = &row;
    }
}

void LayoutTest::frontControlTakesTheOverlap_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    // The pairs may name controls that are hidden at start-up, such as Image14 and Image12,
    // because the test itself makes both visible.
    QTest::newRow("address over its blank-led copy") << "Label5"
                                                     << "Label2";
    QTest::newRow("address over the blank ticket") << "Label5"
                                                   << "Image2";
    QTest::newRow("Lucky Stars over a ticket") << "Label4"
                                               << "Image5";
    QTest::newRow("Lucky Stars over the blank ticket") << "Label4"
                                                       << "Image2";
    QTest::newRow("ticket over the address") << "Image5"
                                             << "Label5";
    QTest::newRow("ticket over the blank ticket") << "Image3"
                                                  << "Image1";
    QTest::newRow("ball picture over ball picture") << "Image14"
                                                    << "Image12";
    QTest::newRow("title over the blank ticket") << "Text19"
                                                 << "Image2";
    QTest::newRow("ball box over its ball") << "shar1"
                                            << "Image6";
    QTest::newRow("extra box over the ticket") << "Text(18)"
                                               << "Image5";
}

void LayoutTest::frontControlTakesTheOverlap()
{
    QFETCH(QString, front);
    QFETCH(QString, back);
    ScriptedRuntime rt;
    Notepad notepad(rt);
    Form1 form(rt, notepad);
    // Only the two stand, so that nothing else can take the point.
    for (const Row& row : designed())
        widgetOf(form, row.name)->setVisible(row.name == front || row.name == back);

    // Worked example for Label5 over Label2: they share 2160 to 4214 across and 120 to 494 down,
    // so the centre is 3187, 307 in twips and the pixel tested is 212, 20.
    const QRect overlap = twipsRect(rowOf(front)).intersected(twipsRect(rowOf(back)));
    QVERIFY(!overlap.isEmpty());
    const QPoint at(overlap.center().x() / 15, overlap.center().y() / 15);
    // childAt() passes over hidden children and returns the topmost of the others at that point.
    QWidget* hit = form.centralWidget()->childAt(at);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), front);

    // With the front one gone the same point must hit the other. This proves that the point really
    // lies in both, so the first hit was decided by the stacking.
    widgetOf(form, front)->setVisible(false);
    hit = form.centralWidget()->childAt(at);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), back);
}

void LayoutTest::tabOrderFollowsTabIndex()
{
    ScriptedRuntime rt;
    Notepad notepad(rt);
    Form1 form(rt, notepad);
    std::vector<const Row*> tabbed;
    for (const Row& row : designed())
        if (row.tab >= 0)
            tabbed.push_back(&row);
    // The table is in stacking order, so it has to be sorted first. Text(17) has index 0 and comes
    // out in front, which is why the walk below starts there.
    std::sort(tabbed.begin(), tabbed.end(), [](const Row* a, const Row* b) { return a->tab < b->tab; });
    QStringList expected;
    // The focus chain also runs through widgets that are not in the table, such as the window
    // itself. This map lets the walk pass over them.
    QHash<QWidget*, QString> ours;
    for (const Row* row : tabbed) {
        expected << row->name;
        ours.insert(widgetOf(form, row->name), row->name);
    }

    QWidget* start = form.module().Text(17).widget();
    QStringList visited;
    QWidget* w = start;
    // The chain is a ring, so the walk should come back to its start. The limit keeps a chain that
    // misses the start from looping for ever, and the comparison after the loop then fails.
    for (int step = 0; step < 1000; ++step) {
        if (ours.contains(w))
            visited << ours.value(w);
        // nextInFocusChain() gives hidden widgets as well, so controls of the other lotteries are
        // checked in their places too.
        w = w->nextInFocusChain();
        if (w == start)
            break;
    }
    QCOMPARE(w, start);
    QCOMPARE(visited, expected);
}

void LayoutTest::menuBarHoldsFourMenusInOrder()
{
    ScriptedRuntime rt;
    Notepad notepad(rt);
    Form1 form(rt, notepad);
    const QList<QAction*> bar = form.menuBar()->actions();
    QStringList names, captions;
    for (QAction* action : bar) {
        names << action->objectName();
        // The captions are compared as they read, without the access key. The handle's caption
        // below is compared with the action's raw text, "&" included.
        captions << withoutAccessKey(action->text());
    }
    QCOMPARE(names, (QStringList{"File", "Gosloto", "Loto", "About"}));
    QCOMPARE(captions, (QStringList{"Файл", "Лотерея", "Lottery", "О программе"}));
    for (QAction* action : bar) {
        QCOMPARE(menuHandleOf(form, action->objectName())->action(), action);
        QCOMPARE(menuHandleOf(form, action->objectName())->caption(), action->text());
        // About is a plain entry on the bar that acts at once; the other three open a menu.
        QCOMPARE(action->menu() != nullptr, action->objectName() != QStringLiteral("About"));
    }
}

void LayoutTest::menuEntries_data()
{
    QTest::addColumn<QString>("menu");
    // Positions count from 0 within the entry's own menu, so a separator or an added entry in
    // front of it would shift them.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("checked");
    QTest::newRow("Open") << "File" << 0 << "Open"
                          << "Открыть Блокнот" << false;
    QTest::newRow("Save") << "File" << 1 << "Save"
                          << "Сохранить варианты" << false;
    QTest::newRow("Exit") << "File" << 2 << "Exit"
                          << "Выход" << false;
    QTest::newRow("A5x36") << "Gosloto" << 0 << "A5x36"
                           << "5 из 36" << false;
    QTest::newRow("A6x45") << "Gosloto" << 1 << "A6x45"
                           << "6 из 45" << true;
    QTest::newRow("A5x50") << "Loto" << 0 << "A5x50"
                           << "EuroMillions" << false;
    QTest::newRow("A5x59") << "Loto" << 1 << "A5x59"
                           << "PowerBall" << false;
    QTest::newRow("A5x75") << "Loto" << 2 << "A5x75"
                           << "MegaMillions" << false;
}

void LayoutTest::menuEntries()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, checked);
    ScriptedRuntime rt;
    Notepad notepad(rt);
    Form1 form(rt, notepad);

    QMenu* list = menuHandleOf(form, menu)->action()->menu();
    QVERIFY(list);
    QVERIFY(position < list->actions().size());
    QAction* entry = list->actions().at(position);
    QCOMPARE(entry->objectName(), name);
    // The menu, the handle and the search by name must all lead to the same action, or a change
    // made through the handle would not show in the menu.
    QCOMPARE(menuHandleOf(form, name)->action(), entry);
    QCOMPARE(form.findChild<QAction*>(name), entry);
    // Compared with the raw text, unlike the titles on the bar, so these entries must not carry an
    // access key marker.
    QCOMPARE(entry->text(), caption);
    QCOMPARE(menuHandleOf(form, name)->checked(), checked);
    // Only the checked entry shows a mark: an unchecked one has no empty box either.
    QCOMPARE(entry->isCheckable(), checked);
    QVERIFY(entry->isEnabled());
}

void LayoutTest::fontsResolveToInstalledFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    // False means that the weight is not checked, not that the font has to be regular.
    QTest::addColumn<bool>("mustBeBold");
    const QString sans = QStringLiteral("Liberation Sans");
    const QString narrow = QStringLiteral("Liberation Sans Narrow");
    QStringList boldSans{"Text19", "Text(18)", "Text(19)"};
    for (int k = 1; k <= 11; ++k)
        boldSans << QStringLiteral("shar%1").arg(k);
    for (const QString& name : boldSans)
        QTest::newRow(qPrintable(name)) << name << sans << true;
    // These two captions need the narrow family; the plain one in its place would fail the row.
    for (const char* name : {"Label1", "Label3"})
        QTest::newRow(name) << QString::fromLatin1(name) << narrow << false;
    for (int k = 0; k < kVariantSlots; ++k) {
        const QString name = QStringLiteral("Text(%1)").arg(k);
        QTest::newRow(qPrintable(name)) << name << sans << false;
    }
    for (const char* name : {"Knopka559", "Knopka575", "Knopka550", "Knopka6_45", "Knopka5_36", "box"})
        QTest::newRow(name) << QString::fromLatin1(name) << sans << false;
}

void LayoutTest::fontsResolveToInstalledFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(bool, mustBeBold);
    ScriptedRuntime rt;
    Notepad notepad(rt);
    Form1 form(rt, notepad);
    // QFontInfo tells which font the system really uses, whereas the widget's QFont only repeats
    // what was asked for. A missing font would show up here as another family.
    const QFontInfo info(widgetOf(form, name)->font());
    QCOMPARE(info.family(), family);
    if (mustBeBold)
        QVERIFY(info.bold());
}

// The check marks show the lottery laid out; choosing an entry does not toggle its mark.
void LayoutTest::choosingAnEntryLeavesItsCheckMark()
{
    ScriptedRuntime rt;
    Notepad notepad(rt);
    Form1 form(rt, notepad);
    // Triggering a checkable action toggles it in Qt, so without a counter-measure A6x45 would
    // lose its mark here. A5x36 covers the other case, an unchecked entry that must not gain one.
    form.module().A5x36.action()->trigger();
    form.module().A6x45.action()->trigger();
    QVERIFY(!form.module().A5x36.checked());
    QVERIFY(form.module().A6x45.checked());
}

// The longest lines the narrow column takes must show whole, and so must the counter's
// highest value.
void LayoutTest::widestLinesFitTheirBoxes()
{
    FormFixture f;
    // A variant box is 2655 / 15 = 177 pixels wide, which leaves 171 for its line after the 6
    // taken off here. The counter, 375 / 15 = 25 pixels, has room for 19.
    const auto fits = [](const TextBox& box, const QString& text) {
        const QWidget* w = box.widget();
        const int horizontalMargins = 2 * 2 + 2;  // the text box's own margins, and a pixel spare
        return w->fontMetrics().horizontalAdvance(text) + horizontalMargins <= w->width();
    };
    for (int k = 0; k < kVariantSlots; ++k) {
        // Six two-digit numbers, and below them five with an extra number after a plus sign. Both
        // forms are tried in every slot, as each box has its own font and width.
        QVERIFY(fits(f.m.Text(k), QStringLiteral("45, 44, 43, 42, 41, 40")));
        QVERIFY(fits(f.m.Text(k), QStringLiteral("36, 35, 34, 33, 32 + 4")));
    }
    QVERIFY(fits(f.m.box, QStringLiteral("99")));
}

QTEST_MAIN(LayoutTest)
#include "test_layout.moc"
