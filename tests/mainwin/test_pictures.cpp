// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the embedded pictures against what the window relies on: exact
// sizes, grid lines on the pixels it draws crosses between, clean cells,
// and white spots on the balls where the number boxes go.

#include <QColor>
#include <QImage>
#include <QTest>

#include <cstdlib>
#include <vector>

namespace {

// Both ends are inclusive, so {100, 103} is a line four pixels thick. At scale 2 the functions
// from() and to() turn it into pixels 200..207.
struct Line {
    int first;  // first and last pixel of the line at scale 1
    int last;
};

// The lines are the borders of the cells, outer frame included and ordered from left to right and
// top to bottom, so each direction has one line more than it has cells. Cells are numbered from 1,
// row by row, and only the last row may be short.
struct Grid {
    std::vector<Line> verticals;
    std::vector<Line> horizontals;
    int numbers;

    int columns() const { return int(verticals.size()) - 1; }
    int rows() const { return int(horizontals.size()) - 1; }
    // What the full rows above leave for the last one. Ticket 6x45 has 7 vertical and 9 horizontal
    // lines, so 6 columns and 8 rows, and 45 - 7 * 6 = 3 cells in its last row. A full last row
    // gives columns().
    int lastRowCells() const { return numbers - (rows() - 1) * columns(); }
};

// The expected line positions, measured at scale 1. A name that matches no branch gets the grid of
// ticket_power, so a new ticket needs its own branch here as well as its entry in ticketNames.
Grid grid(const QString& ticket)
{
    const std::vector<Line> columns6 = {{100, 103}, {139, 141}, {177, 179}, {215, 217},
                                        {253, 255}, {292, 294}, {330, 333}};
    const std::vector<Line> columns8 = {{57, 60},   {96, 98},   {134, 136}, {172, 174}, {210, 212},
                                        {248, 250}, {286, 288}, {323, 325}, {361, 364}};
    const std::vector<Line> rows7 = {{62, 64},   {97, 99},   {132, 134}, {167, 169},
                                     {202, 204}, {237, 239}, {273, 275}, {308, 310}};
    // The eight lines of rows7 stay as they are and two more follow below, which makes ten lines
    // and nine rows.
    std::vector<Line> rows9 = rows7;
    rows9.insert(rows9.end(), {{343, 345}, {378, 380}});

    if (ticket == "ticket_6x45")
        return {
            columns6,
            {{70, 72}, {105, 107}, {140, 142}, {175, 177}, {210, 212}, {245, 247}, {279, 281}, {313, 315}, {348, 350}},
            45};
    if (ticket == "ticket_5x36")
        return {columns6, {{70, 72}, {105, 107}, {140, 142}, {175, 177}, {210, 212}, {245, 247}, {280, 283}}, 36};
    if (ticket == "ticket_euro")
        return {columns8, rows7, 50};
    if (ticket == "ticket_mega")
        return {columns8, rows9, 70};
    return {columns8, rows9, 69};  // ticket_power
}

// A picture that can't be loaded comes back as a null image, which the pixel tests rule out with
// isNull() before they read from it. The common format lets pixels be compared as plain ARGB
// values whatever the PNG stores.
QImage load(const QString& name, int scale)
{
    const QString path = ":/pictures/" + name + (scale == 2 ? "@2x" : "") + ".png";
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The picture that the current test row names in its column nameColumn, at the row's
// scale (its column "scale").
struct RowPicture {
    QImage image;
    int scale;
};

// QFETCH needs a variable named after its column, but here the column's name is an argument, so
// the row's data is read through qData directly. The named column must hold a QString and "scale"
// an int, since the casts trust those types. The null check is left to the caller, because QVERIFY
// returns only from the function it stands in.
RowPicture rowPicture(const char* nameColumn)
{
    const QString& name = *static_cast<const QString*>(QTest::qData(nameColumn, qMetaTypeId<QString>()));
    const int scale = *static_cast<const int*>(QTest::qData("scale", qMetaTypeId<int>()));
    return {load(name, scale), scale};
}

// Pixel range of a scale-1 pixel range at the given scale.
int from(int first, int scale) { return first * scale; }
// The last of the pixels that the scale-1 pixel grows into, not the first: at scale 2 pixel 103
// covers 206..207, so the result is 207. Using from() for a right or bottom edge would fall one
// pixel short.
int to(int last, int scale) { return (last + 1) * scale - 1; }

// Middle of the gap between two lines, at the given scale.
int between(const Line& before, const Line& after, int scale)
{
    // Only the pixels strictly between the lines count. For {100, 103} and {139, 141} the gap is
    // 104..138 and the middle 121; at scale 2 it is 208..277 and the middle 242, rounded down.
    return (from(before.last + 1, scale) + to(after.first - 1, scale)) / 2;
}

// qRgb sets alpha to 255, so a comparison with these colours also demands an opaque pixel; a
// transparent white one doesn't match.
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// Eight hex digits with alpha first, so opaque white reads #ffffffff and a wrong alpha shows up
// too.
QString describe(QRgb pixel) { return QString("#%1").arg(pixel, 8, 16, QChar('0')); }

// Records a mismatch unless image has colour at (x, y).
void expect(const QImage& image, int x, int y, QRgb colour, QStringList& failures)
{
    // The point must lie inside the image. A mismatch is collected instead of ending the test, so
    // one run can report several wrong pixels.
    const QRgb actual = image.pixel(x, y);
    if (actual != colour)
        failures << QString("(%1, %2) is %3, not %4").arg(x).arg(y).arg(describe(actual), describe(colour));
}

// First few failures, one a line.
QByteArray report(const QStringList& failures) { return failures.mid(0, 8).join('\n').toUtf8(); }

// Each name serves both as the picture's file name in load() and as the key in grid().
const QStringList ticketNames = {"ticket_6x45", "ticket_5x36", "ticket_euro", "ticket_mega", "ticket_power"};

// Fills the rows for the ticket tests, each ticket at both scales. With onlyShortLastRow a ticket
// whose last row is full is left out: 5x36 has 36 - 5 * 6 = 6 cells there, as many as its columns,
// so no area beside them could be checked.
void addTicketRows(bool onlyShortLastRow)
{
    QTest::addColumn<QString>("ticket");
    QTest::addColumn<int>("scale");
    for (const QString& ticket : ticketNames) {
        const Grid g = grid(ticket);
        if (onlyShortLastRow && g.lastRowCells() == g.columns())
            continue;
        for (int scale : {1, 2})
            QTest::addRow("%s@%dx", qPrintable(ticket), scale) << ticket << scale;
    }
}

}  // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name with
// _data added, so the two must be renamed together. The tests share no state and can run alone or
// in any order.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    // There is no scale column: one row covers both scales of its picture.
    void sizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("ticket_6x45") << "ticket_6x45" << QSize(339, 356);
        QTest::newRow("ticket_5x36") << "ticket_5x36" << QSize(339, 289);
        QTest::newRow("ticket_euro") << "ticket_euro" << QSize(372, 318);
        QTest::newRow("ticket_mega") << "ticket_mega" << QSize(370, 421);
        QTest::newRow("ticket_power") << "ticket_power" << QSize(370, 421);
        QTest::newRow("ball_rus") << "ball_rus" << QSize(72, 70);
        QTest::newRow("ball_eur") << "ball_eur" << QSize(67, 64);
        QTest::newRow("ball_amer") << "ball_amer" << QSize(67, 66);
        QTest::newRow("start") << "start" << QSize(168, 39);
        QTest::newRow("start_red") << "start_red" << QSize(168, 39);
        QTest::newRow("clear") << "clear" << QSize(23, 23);
        QTest::newRow("delete") << "delete" << QSize(153, 24);
        QTest::newRow("icon") << "icon" << QSize(24, 24);
    }

    void sizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QCOMPARE(load(name, 1).size(), size);
        // QImage::size() counts real pixels, so the 2x picture must be exactly double: 678 x 712
        // for 339 x 356. The conversions in from() and to() rest on this.
        QCOMPARE(load(name, 2).size(), size * 2);
    }

    void gridLines_data() { addTicketRows(false); }

    // Each line's first and last pixels are black and its neighbours white,
    // sampled in the middle of every cell the line borders.
    void gridLines()
    {
        QFETCH(QString, ticket);
        const auto [image, scale] = rowPicture("ticket");
        QVERIFY(!image.isNull());
        const Grid g = grid(ticket);
        const auto& v = g.verticals;
        const auto& h = g.horizontals;
        QStringList failures;

        for (int i = 0; i <= g.columns(); ++i) {
            const int rows = i <= g.lastRowCells() ? g.rows() : g.rows() - 1;
            for (int row = 0; row < rows; ++row) {
                const int y = between(h[row], h[row + 1], scale);
                // Testing both edges and both neighbours pins position and thickness: a thinner or
                // shifted line misses a black edge, a thicker one darkens a white neighbour.
                expect(image, from(v[i].first, scale), y, black, failures);
                expect(image, to(v[i].last, scale), y, black, failures);
                expect(image, from(v[i].first, scale) - 1, y, white, failures);
                expect(image, to(v[i].last, scale) + 1, y, white, failures);
            }
        }
        for (int i = 0; i <= g.rows(); ++i) {
            // Only the bottom line is cut to the last row's cells. The line above a short row
            // still spans all columns, since it closes the full row over it.
            const int columns = i < g.rows() ? g.columns() : g.lastRowCells();
            for (int column = 0; column < columns; ++column) {
                const int x = between(v[column], v[column + 1], scale);
                expect(image, x, from(h[i].first, scale), black, failures);
                expect(image, x, to(h[i].last, scale), black, failures);
                expect(image, x, from(h[i].first, scale) - 1, white, failures);
                expect(image, x, to(h[i].last, scale) + 1, white, failures);
            }
        }
        QVERIFY2(failures.isEmpty(), report(failures));
    }

    void shortLastRow_data() { addTicketRows(true); }

    // Right of the last row's last cell and below the line above that row,
    // the grid has ended: no frame, no lines, nothing.
    void shortLastRow()
    {
        QFETCH(QString, ticket);
        const auto [image, scale] = rowPicture("ticket");
        QVERIFY(!image.isNull());
        const Grid g = grid(ticket);
        QStringList failures;
        // This vertical line is the right border of the last numbered cell. On 6x45 at scale 1 it
        // ends at 217 and the line above the last row at 315, so everything from (218, 316) to the
        // picture's edges must be white.
        const int left = to(g.verticals[g.lastRowCells()].last, scale) + 1;
        const int top = to(g.horizontals[g.rows() - 1].last, scale) + 1;
        for (int y = top; y < image.height(); ++y) {
            for (int x = left; x < image.width(); ++x)
                expect(image, x, y, white, failures);
        }
        QVERIFY2(failures.isEmpty(), report(failures));
    }

    void cells_data() { addTicketRows(false); }

    // Inside a numbered cell there is only its number: neutral grey ink,
    // 17 pixels high at scale 1, centred to within a pixel.
    void cells()
    {
        QFETCH(QString, ticket);
        const auto [image, scale] = rowPicture("ticket");
        QVERIFY(!image.isNull());
        const Grid g = grid(ticket);
        QStringList failures;
        for (int n = 1; n <= g.numbers; ++n) {
            // Numbers start at 1, hence the n - 1: on 6x45 number 45 lands in row 7, column 2,
            // both counted from 0.
            const int row = (n - 1) / g.columns();
            const int column = (n - 1) % g.columns();
            // The inside of the cell without its border lines; QRect takes both corners as
            // inclusive. Cell 1 of 6x45 at scale 1 is 104..138 by 73..104, so 35 x 32 pixels.
            const QRect cell(
                QPoint(to(g.verticals[column].last, scale) + 1, to(g.horizontals[row].last, scale) + 1),
                QPoint(from(g.verticals[column + 1].first, scale) - 1, from(g.horizontals[row + 1].first, scale) - 1));
            // Starts as a null rectangle, which a union ignores, and grows into the box around all
            // pixels that aren't white, faint grey edges of the digits included.
            QRect ink;
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                        failures << QString("cell %1: coloured pixel %2 at (%3, %4)")
                                        .arg(n)
                                        .arg(describe(pixel))
                                        .arg(x)
                                        .arg(y);
                    if (pixel != white)
                        ink |= QRect(x, y, 1, 1);
                }
            }
            if (ink.isEmpty()) {
                failures << QString("cell %1 is empty").arg(n);
                // Without ink there is no box to measure, and the height and centring checks would
                // only add misleading entries.
                continue;
            }
            if (ink.height() != 17 * scale)
                failures << QString("cell %1: digits are %2 pixels high").arg(n).arg(ink.height());
            const int leftGap = ink.left() - cell.left();
            const int rightGap = cell.right() - ink.right();
            const int topGap = ink.top() - cell.top();
            const int bottomGap = cell.bottom() - ink.bottom();
            // A difference of one can't be avoided when the space left is odd: 17 pixels of ink in
            // a cell 32 high leave 15, so 7 and 8. The limit isn't multiplied by the scale, which
            // makes it stricter at 2x.
            if (std::abs(leftGap - rightGap) > 1 || std::abs(topGap - bottomGap) > 1)
                failures << QString("cell %1: ink %2,%3 %4x%5 is off centre in %6,%7 %8x%9")
                                .arg(n)
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(cell.x())
                                .arg(cell.y())
                                .arg(cell.width())
                                .arg(cell.height());
        }
        QVERIFY2(failures.isEmpty(), report(failures));
    }

    void ballSpot_data()
    {
        // ballSpot() passes this column's name to rowPicture(), so the two strings must stay the
        // same.
        QTest::addColumn<QString>("ball");
        QTest::addColumn<int>("scale");
        for (const char* ball : {"ball_rus", "ball_eur", "ball_amer"}) {
            for (int scale : {1, 2})
                QTest::addRow("%s@%dx", ball, scale) << QString(ball) << scale;
        }
    }

    // The number box covers pixels 22..50 x 22..52; all of it must be white,
    // and so must the corners, which lie outside the ball.
    void ballSpot()
    {
        const auto [image, scale] = rowPicture("ball");
        QVERIFY(!image.isNull());
        QStringList failures;
        // At scale 2 the box becomes columns 44..101 and rows 44..105.
        for (int y = from(22, scale); y <= to(52, scale); ++y) {
            for (int x = from(22, scale); x <= to(50, scale); ++x)
                expect(image, x, y, white, failures);
        }
        const QRect all = image.rect();
        // Unlike the icon's corners, these must be opaque white, not transparent.
        for (QPoint corner : {all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight()})
            expect(image, corner.x(), corner.y(), white, failures);
        QVERIFY2(failures.isEmpty(), report(failures));
    }

    void iconShape_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << "icon" << 1;
        QTest::newRow("2x") << "icon" << 2;
    }

    // The icon is a round shape: see-through corners, solid middle.
    void iconShape()
    {
        const auto [image, scale] = rowPicture("icon");
        QVERIFY(!image.isNull());
        const QRect all = image.rect();
        for (QPoint corner : {all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight()})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        // With an even side there is no exact middle; center() rounds down, to (11, 11) in the
        // 24-pixel icon.
        QCOMPARE(qAlpha(image.pixel(all.center())), 255);
    }

    void buttonWord_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("scale");
        // Chooses how buttonWord() tells the word from its background: by dark pixels on the start
        // buttons, by nearly white ones on the delete button.
        QTest::addColumn<bool>("darkWord");
        QTest::addColumn<int>("left");   // first and last column, at scale 1,
        QTest::addColumn<int>("right");  // the word may reach
        for (int scale : {1, 2}) {
            // The start buttons show only their middle 130 columns, 19..148;
            // the word keeps a few columns clear of those edges.
            QTest::addRow("start@%dx", scale) << "start" << scale << true << 24 << 143;
            QTest::addRow("start_red@%dx", scale) << "start_red" << scale << true << 24 << 143;
            // This picture is 153 columns wide, so 3..149 keeps three columns clear at each side.
            QTest::addRow("delete@%dx", scale) << "delete" << scale << false << 3 << 149;
        }
    }

    // The word is there and stays within the columns the button shows.
    void buttonWord()
    {
        QFETCH(bool, darkWord);
        QFETCH(int, left);
        QFETCH(int, right);
        const auto [image, scale] = rowPicture("button");
        QVERIFY(!image.isNull());
        QRect word;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgb(image.pixel(x, y));
                // The conditional binds more loosely than &&, so both tests after the colon belong
                // to the light word. The value is the strongest colour channel, so pure red is as
                // bright as white; the saturation limit is what keeps such colours out.
                if (darkWord ? c.value() < 64 : c.saturation() < 40 && c.value() > 220)
                    word |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(!word.isEmpty(), "no word on the button");
        // The box spans every matching pixel, so a single stray one outside the limits fails the
        // row. For the start button at scale 2 the limits are 48..287.
        QVERIFY2(word.left() >= from(left, scale) && word.right() <= to(right, scale),
                 qPrintable(QString("word spans columns %1..%2").arg(word.left()).arg(word.right())));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it; without that the program wouldn't link.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
