// SPDX-License-Identifier: GPL-3.0-or-later
// The crosses on the tickets: where each number's cross falls, that it stays clear of the
// pictures' grid lines, and that the window shows the crosses of the latest draw only.
#include <QImage>
#include <QTest>

#include "runtime/drawing_surface.h"
#include "support/bare_form.h"
#include "support/lotteries.h"
#include "ticket/marks.h"
#include "ticket/ticket_grids.h"

// Checks the geometry of the crosses in three ways: against written-out coordinates, against the
// regular pattern of columns and rows, and against the grid lines found in the ticket pictures.
// crossOf turns a number and a grid into two line segments in twips, or into nothing when the
// number has no cell. Further tests go through Marks, which takes the numbers from the module's
// state and draws on its surface, and through whole draws. Ticket A has six columns and numbers up
// to 45, ticket B eight columns and numbers up to 70.
class TicketMarksTest : public QObject {
    Q_OBJECT
private slots:
    void crossesOfNamedCells_data();
    void crossesOfNamedCells();
    void everyCrossIsTheDiagonalsOfItsCell();
    void numbersWithoutACellDrawNothing();
    void crossesStayClearOfTheGridLines_data();
    void crossesStayClearOfTheGridLines();
    void finishedDrawCrossesItsMainNumbers_data();
    void finishedDrawCrossesItsMainNumbers();
};

namespace {

// The order must be that of the «lines» column in the data below.
QList<float> flat(const Cross& c)
{
    return {c.falling.x1, c.falling.y1, c.falling.x2, c.falling.y2, c.rising.x1, c.rising.y1, c.rising.x2, c.rising.y2};
}

// The middle of the falling diagonal, which is the middle of the cell.
QPointF centreOf(const Cross& c)
{
    return QPointF((c.falling.x1 + c.falling.x2) / 2, (c.falling.y1 + c.falling.y2) / 2);
}

// The draw with the real marks on a bare module.
struct MarksFixture {
    // Members are built in the order written, and the later ones are given the earlier ones: the
    // list needs the runtime and the outcalls, the draw needs the marks and the list as well.
    // Reordering them would hand over objects not yet built.
    ScriptedRuntime rt;
    BareForm1 bare;
    Form1Module& m = bare.m;
    Marks marks{MarksView::of(m)};
    RecordingOutcalls outcalls{m};
    VariantList list{VariantListView::of(m), rt, outcalls};
    Draw draw{DrawView::of(m), rt, marks, list, outcalls};
    DrawDriver driver{m, draw};

    // Brings the module to its state after loading, which the draws start from.
    MarksFixture() { draw.Form1_Load(); }
};

}  // namespace

void TicketMarksTest::crossesOfNamedCells_data()
{
    QTest::addColumn<bool>("ticketA");
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<float>>("lines");  // falling x1 y1 x2 y2, rising x1 y1 x2 y2
    // Coordinates are in twips, 15 to a pixel. The falling line runs from the top left corner to
    // the bottom right, the rising one from the bottom left to the top right.
    QTest::newRow("A 1") << true << 1 << QList<float>{1600, 1150, 2000, 1500, 1600, 1500, 2000, 1150};
    // Numbers run along the rows: on six columns (13 - 1) / 6 = 2 full rows come before 13 and the
    // remainder is 0, hence row 3, column 1.
    QTest::newRow("A 13: row 3, column 1")
        << true << 13 << QList<float>{1600, 2220, 2000, 2560, 1600, 2560, 2000, 2220};
    QTest::newRow("A 15") << true << 15 << QList<float>{2750, 2220, 3170, 2560, 2750, 2560, 3170, 2220};
    // The rising line starts at 3099, ten twips below the end of the falling one at 3089, so this
    // cross is not quite the diagonals of one cell. B 28 has the same coordinates.
    QTest::newRow("A 21") << true << 21 << QList<float>{2780, 2730, 3170, 3089, 2780, 3099, 3170, 2730};
    QTest::newRow("A 24") << true << 24 << QList<float>{4530, 2730, 4910, 3089, 4530, 3089, 4910, 2730};
    QTest::newRow("A 27") << true << 27 << QList<float>{2750, 3260, 3170, 3610, 2750, 3610, 3170, 3260};
    QTest::newRow("A 33") << true << 33 << QList<float>{2780, 3800, 3170, 4150, 2780, 4150, 3170, 3800};
    QTest::newRow("A 39") << true << 39 << QList<float>{2750, 4300, 3170, 4640, 2750, 4640, 3170, 4300};
    QTest::newRow("A 45") << true << 45 << QList<float>{2780, 4830, 3170, 5180, 2780, 5180, 3170, 4830};
    QTest::newRow("B 1") << false << 1 << QList<float>{1100, 1150, 1450, 1500, 1100, 1500, 1450, 1150};
    // The same coordinates as A 15. Ticket B has one more column on the left, so its fourth column
    // lies where ticket A has its third.
    QTest::newRow("B 20") << false << 20 << QList<float>{2750, 2220, 3170, 2560, 2750, 2560, 3170, 2220};
    QTest::newRow("B 28") << false << 28 << QList<float>{2780, 2730, 3170, 3089, 2780, 3099, 3170, 2730};
    QTest::newRow("B 36") << false << 36 << QList<float>{2750, 3260, 3170, 3610, 2750, 3610, 3170, 3260};
    QTest::newRow("B 52") << false << 52 << QList<float>{2750, 4300, 3170, 4640, 2750, 4640, 3170, 4300};
    QTest::newRow("B 57") << false << 57 << QList<float>{1100, 4830, 1450, 5180, 1100, 5180, 1450, 4830};
    QTest::newRow("B 59") << false << 59 << QList<float>{2190, 4830, 2590, 5180, 2190, 5180, 2590, 4830};
    // From 60 to 64 the cells have x ranges of their own: this one ends at 3180, while B 4 at the
    // head of the same column ends at 3170.
    QTest::newRow("B 60") << false << 60 << QList<float>{2780, 4830, 3180, 5180, 2780, 5180, 3180, 4830};
    QTest::newRow("B 61") << false << 61 << QList<float>{3370, 4830, 3770, 5180, 3370, 5180, 3770, 4830};
    QTest::newRow("B 62") << false << 62 << QList<float>{3960, 4830, 4360, 5180, 3960, 5180, 4360, 4830};
    QTest::newRow("B 63") << false << 63 << QList<float>{4550, 4830, 4950, 5180, 4550, 5180, 4950, 4830};
    QTest::newRow("B 64") << false << 64 << QList<float>{5140, 4830, 5540, 5180, 5140, 5180, 5540, 4830};
    QTest::newRow("B 70") << false << 70 << QList<float>{3950, 5360, 4330, 5720, 3950, 5720, 4330, 5360};
    // Every column and row of either grid in one cell at least, outside the exceptions.
    QTest::newRow("A 8: row 2, column 2") << true << 8 << QList<float>{2190, 1690, 2590, 2040, 2190, 2040, 2590, 1690};
    QTest::newRow("A 22: row 4, column 4")
        << true << 22 << QList<float>{3370, 2730, 3750, 3089, 3370, 3089, 3750, 2730};
    QTest::newRow("A 29: row 5, column 5")
        << true << 29 << QList<float>{3950, 3260, 4330, 3610, 3950, 3610, 4330, 3260};
    QTest::newRow("A 40: row 7, column 4")
        << true << 40 << QList<float>{3370, 4300, 3750, 4640, 3370, 4640, 3750, 4300};
    QTest::newRow("B 4: row 1, column 4") << false << 4 << QList<float>{2780, 1150, 3170, 1500, 2780, 1500, 3170, 1150};
    QTest::newRow("B 5: row 1, column 5") << false << 5 << QList<float>{3370, 1150, 3750, 1500, 3370, 1500, 3750, 1150};
    QTest::newRow("B 45: row 6, column 5")
        << false << 45 << QList<float>{3370, 3800, 3750, 4150, 3370, 4150, 3750, 3800};
    QTest::newRow("B 10: row 2, column 2")
        << false << 10 << QList<float>{1600, 1690, 2000, 2040, 1600, 2040, 2000, 1690};
    QTest::newRow("B 16: row 2, column 8")
        << false << 16 << QList<float>{5110, 1690, 5500, 2040, 5110, 2040, 5500, 1690};
    QTest::newRow("B 23: row 3, column 7")
        << false << 23 << QList<float>{4530, 2220, 4910, 2560, 4530, 2560, 4910, 2220};
    QTest::newRow("B 31: row 4, column 7")
        << false << 31 << QList<float>{4530, 2730, 4910, 3089, 4530, 3089, 4910, 2730};
    QTest::newRow("B 34: row 5, column 2")
        << false << 34 << QList<float>{1600, 3260, 2000, 3610, 1600, 3610, 2000, 3260};
    QTest::newRow("B 55: row 7, column 7")
        << false << 55 << QList<float>{4530, 4300, 4910, 4640, 4530, 4640, 4910, 4300};
}

void TicketMarksTest::crossesOfNamedCells()
{
    QFETCH(bool, ticketA);
    QFETCH(int, number);
    QFETCH(QList<float>, lines);
    const std::optional<Cross> cross = crossOf(ticketA ? kTicketA : kTicketB, qint16(number));
    // Has to come before the value is read, since a number without a cell yields an empty
    // optional.
    QVERIFY(cross.has_value());
    QCOMPARE(flat(*cross), lines);
}

// Outside the exceptions, numbers of one column share its x range and numbers of one row
// its y range, and each cross is the two diagonals of that cell, falling line first.
void TicketMarksTest::everyCrossIsTheDiagonalsOfItsCell()
{
    struct Ticket {
        const TicketGrid& grid;
        int columns;
        // Numbers whose cross departs from its column or from the plain diagonals. They are
        // skipped below, so their coordinates are held only by the rows of crossesOfNamedCells; a
        // number added here needs a row there.
        QList<int> exceptions;
    };
    for (const Ticket& t :
         {Ticket{kTicketA, 6, {15, 21, 27, 39}}, Ticket{kTicketB, 8, {20, 28, 36, 52, 60, 61, 62, 63, 64}}}) {
        for (int n = 1; n <= t.grid.highest; ++n) {
            // Read without a check, so each number up to the grid's highest must have a cell.
            const Cross c = *crossOf(t.grid, qint16(n));
            if (t.exceptions.contains(n))
                continue;
            QCOMPARE(c.rising.x1, c.falling.x1);
            QCOMPARE(c.rising.y1, c.falling.y2);
            QCOMPARE(c.rising.x2, c.falling.x2);
            QCOMPARE(c.rising.y2, c.falling.y1);
            // Fixes the direction as well: left to right and top to bottom, with y growing
            // downwards.
            QVERIFY(c.falling.x1 < c.falling.x2 && c.falling.y1 < c.falling.y2);
            // Compares with the first number of the column and the first of the row. For 45 on six
            // columns these are 44 % 6 + 1 = 3 and 44 / 6 * 6 + 1 = 43. None of these reference
            // numbers is among the exceptions.
            const Cross top = *crossOf(t.grid, qint16((n - 1) % t.columns + 1));
            const Cross left = *crossOf(t.grid, qint16((n - 1) / t.columns * t.columns + 1));
            QVERIFY2(top.falling.x1 == c.falling.x1 && top.falling.x2 == c.falling.x2, qPrintable(QString::number(n)));
            QVERIFY2(left.falling.y1 == c.falling.y1 && left.falling.y2 == c.falling.y2,
                     qPrintable(QString::number(n)));
        }
    }
}

void TicketMarksTest::numbersWithoutACellDrawNothing()
{
    // No value yet, zero and a negative number must all yield no cross.
    for (auto value : {std::optional<qint16>(), std::optional<qint16>(0), std::optional<qint16>(-1)}) {
        QVERIFY(!crossOf(kTicketA, value));
        QVERIFY(!crossOf(kTicketB, value));
    }
    // The first number past the end of each grid.
    QVERIFY(!crossOf(kTicketA, qint16(46)));
    QVERIFY(!crossOf(kTicketB, qint16(71)));

    MarksFixture f;
    f.marks.MarkA1();  // before the first draw the fields hold no number
    f.marks.MarkB5();
    // A number beyond the grid in the state must pass through the marks without drawing.
    f.m.state.Num6Val = 46;
    f.marks.MarkA6();
    f.m.state.Num2Val = 71;
    f.marks.MarkB2();
    QVERIFY(f.m.drawing.surface().segments().isEmpty());
    f.m.state.Num4Val = 13;
    f.marks.MarkA4();
    // A valid number draws exactly two segments. This shows that the empty surface above came from
    // the numbers and not from marks that fail to draw.
    QCOMPARE(f.m.drawing.surface().segments().size(), 2);
    QCOMPARE(f.m.drawing.surface().segments()[0].twips, QLineF(1600, 2220, 2000, 2560));
    QCOMPARE(f.m.drawing.surface().segments()[0].color, QColor(Qt::blue));
}

void TicketMarksTest::crossesStayClearOfTheGridLines_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("offset");  // of the picture in the window, twips
    QTest::newRow("6 из 45") << "ticket_6x45" << 45 << 6 << 0;
    QTest::newRow("5 из 36") << "ticket_5x36" << 36 << 6 << 0;
    QTest::newRow("EuroMillions") << "ticket_euro" << 50 << 8 << 120;
    QTest::newRow("MegaMillions") << "ticket_mega" << 70 << 8 << 120;
    // The offset of 120 twips is 8 pixels. Crosses are given in window coordinates, so it has to
    // come off before they are compared with the picture.
    QTest::newRow("PowerBall") << "ticket_power" << 69 << 8 << 120;
}

// The grid is read off the picture itself. On ticket A each cross, with the width of its pen,
// falls inside its number's cell and touches no grid line. Ticket B's crosses share ticket
// A's columns while its grid stands a few pixels further right, so their ends may touch
// the lines around their cell, but never reach beyond them into a neighbouring cell.
void TicketMarksTest::crossesStayClearOfTheGridLines()
{
    QFETCH(QString, picture);
    QFETCH(int, highest);
    QFETCH(int, columns);
    QFETCH(int, offset);
    // Converted to one pixel format and read from the program's resources, so a missing picture
    // shows up as a null image in the next check.
    const QImage image = QImage(QStringLiteral(":/pictures/%1.png").arg(picture)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    const TicketGrid& grid = columns == 6 ? kTicketA : kTicketB;
    const auto black = [&](int x, int y) { return qGray(image.pixel(x, y)) < 64; };

    // A grid line is a run of black at least a cell long; no digit stroke is that long.
    const auto linesAlong = [&](bool vertical) {
        // Steps across the lines and, at each step, looks along them. For horizontal lines the two
        // coordinates change places.
        const int across = vertical ? image.width() : image.height();
        const int along = vertical ? image.height() : image.width();
        QList<QPair<int, int>> lines;
        for (int i = 0; i < across; ++i) {
            int run = 0;
            int longest = 0;
            for (int j = 0; j < along; ++j) {
                // A single pixel that is not black ends the run, so only unbroken strokes grow
                // long.
                run = (vertical ? black(i, j) : black(j, i)) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            if (longest < 30)
                continue;
            // Neighbouring hits belong to one thick line: hits at 40 and 41 become the pair 40,
            // 41, its first and last pixel.
            if (!lines.isEmpty() && lines.last().second == i - 1)
                lines.last().second = i;
            else
                lines.append({i, i});
        }
        return lines;
    };
    const QList<QPair<int, int>> vertical = linesAlong(true);
    const QList<QPair<int, int>> horizontal = linesAlong(false);
    // A grid has one line more than it has cells. The rows are rounded up to take in an unfilled
    // last one: 50 numbers on 8 columns give (50 + 7) / 8 = 7 rows and 8 lines. A wrong count
    // would make the indexing below meaningless.
    QCOMPARE(vertical.size(), columns + 1);
    QCOMPARE(horizontal.size(), (highest + columns - 1) / columns + 1);

    const double halfPen = DrawingSurface::drawWidth / 2.0;
    for (int n = 1; n <= highest; ++n) {
        const Cross c = *crossOf(grid, qint16(n));
        const int column = (n - 1) % columns;
        const int row = (n - 1) / columns;
        const bool strict = columns == 6;
        // The inside of the cell, from the pixel after one line to the pixel before the next.
        const double cellLeft = vertical[column].second + 1, cellRight = vertical[column + 1].first - 1;
        const double cellTop = horizontal[row].second + 1, cellBottom = horizontal[row + 1].first - 1;
        // On ticket B the limits move out to the far edges of the surrounding lines, so touching
        // them is allowed but passing them is not.
        const double left = strict ? cellLeft : vertical[column].first;
        const double right = strict ? cellRight : vertical[column + 1].second;
        const double top = strict ? cellTop : horizontal[row].first;
        const double bottom = strict ? cellBottom : horizontal[row + 1].second;
        const QString where = QStringLiteral("number %1").arg(n);
        // Takes off the picture's offset and turns twips into pixels: A 1 has its centre at (1800,
        // 1325), which is pixel (120, 88.3).
        const QPointF centre = (centreOf(c) - QPointF(offset, offset)) / 15.0;
        // Held to the inside of the cell on both tickets, so the wider limits for ticket B cannot
        // hide a cross in the wrong cell.
        QVERIFY2(centre.x() > cellLeft && centre.x() < cellRight && centre.y() > cellTop && centre.y() < cellBottom,
                 qPrintable(where));
        for (const Segment& s : {c.falling, c.rising}) {
            // The rising line has its larger y first, so the ends are sorted before half the pen
            // width is added outwards on each side.
            const double x1 = (std::min(s.x1, s.x2) - offset) / 15.0 - halfPen;
            const double x2 = (std::max(s.x1, s.x2) - offset) / 15.0 + halfPen;
            const double y1 = (std::min(s.y1, s.y2) - offset) / 15.0 - halfPen;
            const double y2 = (std::max(s.y1, s.y2) - offset) / 15.0 + halfPen;
            // The last allowed pixel covers the space up to its index plus one, hence the + 1 on
            // the right and bottom but not on the left and top.
            QVERIFY2(x1 >= left && x2 < right + 1 && y1 >= top && y2 < bottom + 1,
                     qPrintable(QStringLiteral("%1: %2..%3 x %4..%5 in %6..%7 x %8..%9")
                                    .arg(where)
                                    .arg(x1)
                                    .arg(x2)
                                    .arg(y1)
                                    .arg(y2)
                                    .arg(left)
                                    .arg(right)
                                    .arg(top)
                                    .arg(bottom)));
        }
    }
}

void TicketMarksTest::finishedDrawCrossesItsMainNumbers_data()
{
    QTest::addColumn<Lottery>("lottery");
    QTest::addColumn<bool>("ticketA");
    QTest::newRow("6 из 45") << Lottery::SixOf45 << true;
    QTest::newRow("5 из 36") << Lottery::FiveOf36 << true;
    QTest::newRow("EuroMillions") << Lottery::EuroMillions << false;
    QTest::newRow("EuroJackpot") << Lottery::EuroJackpot << false;
    QTest::newRow("PowerBall") << Lottery::PowerBall << false;
    QTest::newRow("MegaMillions") << Lottery::MegaMillions << false;
}

// Two lines for each main number, on the lottery's own grid; the extras are never crossed.
void TicketMarksTest::finishedDrawCrossesItsMainNumbers()
{
    QFETCH(Lottery, lottery);
    QFETCH(bool, ticketA);
    MarksFixture f;
    showLotterySigns(f.m, lottery);
    // Several draws on one form: crosses left from an earlier draw would make the drawn list
    // longer than the expected one.
    for (int draw = 0; draw < 5; ++draw) {
        f.driver.runDraw();
        QList<QLineF> expected;
        for (int n : f.driver.mainNumbers()) {
            // The lottery's numbers must have cells on this grid, as the result is read without a
            // check.
            const Cross c = *crossOf(ticketA ? kTicketA : kTicketB, qint16(n));
            expected << QLineF(c.falling.x1, c.falling.y1, c.falling.x2, c.falling.y2)
                     << QLineF(c.rising.x1, c.rising.y1, c.rising.x2, c.rising.y2);
        }
        QList<QLineF> drawn;
        for (const DrawingSurface::Segment& s : f.m.drawing.surface().segments())
            drawn << s.twips;
        // Comparing whole lists fixes the order too: numbers as the balls show them, falling line
        // before rising. For PowerBall that is ten lines, and a cross for an extra would be an
        // eleventh and twelfth.
        QCOMPARE(drawn, expected);
    }
}

QTEST_MAIN(TicketMarksTest)
#include "test_ticket_marks.moc"
