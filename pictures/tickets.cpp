// SPDX-License-Identifier: GPL-3.0-or-later
// Tickets: a black grid of numbered cells on white. Lines are filled
// rectangles on whole pixels, so they stay pure black with no blur; the
// last row may be short, and the grid then ends with it.

#include "pictures.h"
#include "text.h"

#include <QColor>
#include <QPainter>

namespace pictures {
namespace {

struct Line {
    int first;  // first and last pixel of the line at scale 1
    int last;
};

struct Ticket {
    QString name;
    QSize size;
    std::vector<Line> verticals;    // left frame, inner lines, right frame
    std::vector<Line> horizontals;  // top frame, inner lines, bottom frame
    int numbers;
    QString title;  // printed small and upwards in the left margin
    QColor colour;  // of the title and the band beside the grid
};

const QString digitFamily = QStringLiteral("Liberation Sans");
const QString titleFamily = QStringLiteral("DejaVu Sans");
constexpr int digitHeight = 17;

// Rectangle covering pixels first..last in x and top..bottom in y at scale 1,
// expressed in pixels of the given scale.
QRect scaled(int left, int right, int top, int bottom, int scale)
{
    return QRect(QPoint(left * scale, top * scale), QPoint((right + 1) * scale - 1, (bottom + 1) * scale - 1));
}

QImage drawTicket(const Ticket& ticket, int scale)
{
    QImage image(ticket.size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);

    const auto& v = ticket.verticals;
    const auto& h = ticket.horizontals;
    const int columns = int(v.size()) - 1;
    const int rows = int(h.size()) - 1;
    const int lastRowCells = ticket.numbers - (rows - 1) * columns;

    // A vertical line reaches the bottom frame only where the last row has a
    // cell beside it; the bottom frame spans only the last row's cells.
    for (int i = 0; i <= columns; ++i) {
        const int bottom = i <= lastRowCells ? h[rows].last : h[rows - 1].last;
        painter.fillRect(scaled(v[i].first, v[i].last, h[0].first, bottom, scale), Qt::black);
    }
    for (int i = 0; i <= rows; ++i) {
        const int right = i < rows ? v[columns].last : v[lastRowCells].last;
        painter.fillRect(scaled(v[0].first, right, h[i].first, h[i].last, scale), Qt::black);
    }

    const QFont digits = makeFont(digitFamily, pixelSizeForDigitHeight(digitFamily, true, digitHeight * scale), true);
    for (int n = 1; n <= ticket.numbers; ++n) {
        const int row = (n - 1) / columns;
        const int column = (n - 1) % columns;
        const QRect cell =
            scaled(v[column].last + 1, v[column + 1].first - 1, h[row].last + 1, h[row + 1].first - 1, scale);
        drawCentred(painter, digits, QString::number(n), cell, Qt::black);
    }

    // Decoration in the left margin: a thin band along the grid and the
    // lottery's name beside it.
    const int gridLeft = v[0].first;
    const int gridTop = h[0].first;
    const int gridBottom = h[rows].last;
    painter.fillRect(scaled(gridLeft - 14, gridLeft - 12, gridTop, gridBottom, scale), ticket.colour);
    const QFont titleFont = makeFont(titleFamily, 11 * scale, true);
    drawUpwards(painter, titleFont, ticket.title,
                QPoint((gridLeft - 24) * scale, (gridTop + gridBottom + 1) * scale / 2), ticket.colour);
    return image;
}

const std::vector<Line> columns6 = {{100, 103}, {139, 141}, {177, 179}, {215, 217}, {253, 255}, {292, 294}, {330, 333}};
const std::vector<Line> columns8 = {{57, 60},   {96, 98},   {134, 136}, {172, 174}, {210, 212},
                                    {248, 250}, {286, 288}, {323, 325}, {361, 364}};
const std::vector<Line> rows7 = {{62, 64},   {97, 99},   {132, 134}, {167, 169},
                                 {202, 204}, {237, 239}, {273, 275}, {308, 310}};

std::vector<Line> rows9()
{
    std::vector<Line> lines = rows7;
    lines.push_back({343, 345});
    lines.push_back({378, 380});
    return lines;
}

}  // namespace

std::vector<Picture> tickets()
{
    const std::vector<Ticket> all = {
        {"ticket_6x45",
         {339, 356},
         columns6,
         {{70, 72}, {105, 107}, {140, 142}, {175, 177}, {210, 212}, {245, 247}, {279, 281}, {313, 315}, {348, 350}},
         45,
         QStringLiteral("ЛОТО · 6 из 45"),
         QColor(0xc6, 0x28, 0x28)},
        {"ticket_5x36",
         {339, 289},
         columns6,
         {{70, 72}, {105, 107}, {140, 142}, {175, 177}, {210, 212}, {245, 247}, {280, 283}},
         36,
         QStringLiteral("ЛОТО · 5 из 36"),
         QColor(0x2e, 0x7d, 0x32)},
        {"ticket_euro", {372, 318}, columns8, rows7, 50, QStringLiteral("EURO · 5 из 50"), QColor(0x1f, 0x4e, 0x9c)},
        {"ticket_mega", {370, 421}, columns8, rows9(), 70, QStringLiteral("MEGA · 5 из 70"), QColor(0xd0, 0x8a, 0x00)},
        {"ticket_power",
         {370, 421},
         columns8,
         rows9(),
         69,
         QStringLiteral("POWER · 5 из 69"),
         QColor(0xb0, 0x1e, 0x5a)},
    };
    std::vector<Picture> pictures;
    for (const Ticket& ticket : all)
        pictures.push_back({ticket.name, ticket.size, [ticket](int scale) { return drawTicket(ticket, scale); }});
    return pictures;
}

}  // namespace pictures
