// SPDX-License-Identifier: GPL-3.0-or-later
// Lottery balls: a shaded sphere carrying a flag pattern, with a flat white
// spot on which the program prints the number. The spot is centred on the
// number box, which sits a little below and right of the picture's centre,
// so the ball looks turned slightly towards the viewer's lower right.

#include "pictures.h"
#include "text.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace pictures {
namespace {

struct Ball {
    QPointF centre;
    double radius;
    QPointF spotCentre;
    double spotRadius;
};

// The number box covers pixels 22..50 x 22..52; a spot of this radius
// around its centre covers all of it with a pixel to spare at the corners.
constexpr QPointF numberSpotCentre(36.5, 37.5);
constexpr double numberSpotRadius = 22.0;

// How far the ball's axis leans towards the viewer (sine of the angle); it
// makes the bands of the patterns curve like latitudes on a sphere.
constexpr double tilt = 0.3;

// The part of the picture above the latitude at height h (1 top, -1 bottom),
// drawn as a gentle downward curve across the ball.
QPainterPath above(const Ball& ball, double h, double top = -100.0)
{
    const double r = ball.radius;
    const double middle = ball.centre.y() - r * h * std::sqrt(1.0 - tilt * tilt);
    const double sag = r * std::sqrt(std::max(0.0, 1.0 - h * h)) * tilt;
    const double left = ball.centre.x() - r - 2.0;
    const double right = ball.centre.x() + r + 2.0;
    QPainterPath path;
    path.moveTo(left, top);
    constexpr int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double x = left + (right - left) * i / steps;
        const double u = (x - ball.centre.x()) / r;
        path.lineTo(x, middle + sag * (1.0 - u * u));
    }
    path.lineTo(right, top);
    path.closeSubpath();
    return path;
}

// Five-pointed star with one point up.
QPainterPath star(QPointF centre, double outer)
{
    const double inner = outer * 0.382;
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF p = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Distance from the spot's centre to the ball's rim in the direction angle.
double rimDistance(const Ball& ball, double angle)
{
    const QPointF d = ball.spotCentre - ball.centre;
    const QPointF u(std::cos(angle), std::sin(angle));
    const double along = d.x() * u.x() + d.y() * u.y();
    const double dd = d.x() * d.x() + d.y() * d.y();
    return -along + std::sqrt(along * along - dd + ball.radius * ball.radius);
}

bool onVisibleRing(const Ball& ball, QPointF p, double margin)
{
    return std::hypot(p.x() - ball.spotCentre.x(), p.y() - ball.spotCentre.y()) > ball.spotRadius + margin
           && std::hypot(p.x() - ball.centre.x(), p.y() - ball.centre.y()) < ball.radius - margin;
}

void russianPattern(QPainter& painter, const Ball& ball)
{
    painter.fillRect(QRectF(-100, -100, 300, 300), QColor(0xd5, 0x2b, 0x1e));
    painter.fillPath(above(ball, -1.0 / 3), QColor(0x00, 0x39, 0xa6));
    painter.fillPath(above(ball, 1.0 / 3), QColor(0xf4, 0xf4, 0xf4));
}

void europeanPattern(QPainter& painter, const Ball& ball)
{
    painter.fillRect(QRectF(-100, -100, 300, 300), QColor(0x00, 0x33, 0x99));
    // A circle of twelve stars around the spot; each is sized to the band of
    // ring it sits on, so they shrink where the ring turns away, and the
    // ones with no room left are hidden behind the ball.
    for (int i = 0; i < 12; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 6;
        const double width = rimDistance(ball, angle) - ball.spotRadius;
        const double size = std::min(0.34 * width, 4.2);
        if (size < 2.0)
            continue;
        const double at = ball.spotRadius + width * 0.5;
        const QPointF centre = ball.spotCentre + QPointF(std::cos(angle) * at, std::sin(angle) * at);
        painter.fillPath(star(centre, size), QColor(0xff, 0xcc, 0x00));
    }
}

void americanPattern(QPainter& painter, const Ball& ball)
{
    const QColor red(0xb2, 0x22, 0x34);
    const QColor white(0xf6, 0xf6, 0xf6);
    const QColor blue(0x3c, 0x3b, 0x6e);
    constexpr int stripes = 13;
    auto height = [](int boundary) { return 1.0 - 2.0 * boundary / stripes; };

    // Each fill covers stripes 0..i; painting from the bottom up leaves every
    // stripe with its own colour, red first and last.
    painter.fillRect(QRectF(-100, -100, 300, 300), red);
    for (int i = stripes - 2; i >= 0; --i)
        painter.fillPath(above(ball, height(i + 1)), i % 2 == 0 ? red : white);

    // The blue field takes the upper left, down to the seventh stripe.
    const double fieldRight = ball.centre.x() - 0.08 * ball.radius;
    QPainterPath field;
    field.addRect(QRectF(-100, -100, fieldRight + 100, 300));
    field = field.intersected(above(ball, height(7)));
    painter.fillPath(field, blue);

    constexpr double starSize = 2.1;
    const double top = ball.centre.y() - ball.radius;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column) {
            const QPointF p(ball.centre.x() - ball.radius + 3.0 + column * 5.6 + (row % 2) * 2.8,
                            top + 3.2 + row * 4.6);
            const QRectF box(p - QPointF(starSize + 0.6, starSize + 0.6),
                             QSizeF(2 * starSize + 1.2, 2 * starSize + 1.2));
            if (field.contains(box) && onVisibleRing(ball, p, starSize + 0.3))
                painter.fillPath(star(p, starSize), white);
        }
    }
}

void plainRedPattern(QPainter& painter, const Ball&)
{
    painter.fillRect(QRectF(-100, -100, 300, 300), QColor(0xd8, 0x30, 0x2a));
}

// Paints the ball on image: the patterned, shaded sphere and then the spot.
template <typename Pattern>
void paintBall(QImage& image, qreal scale, const Ball& ball, Pattern pattern)
{
    const double r = ball.radius;

    // The sphere is drawn on its own layer and cut out with an anti-aliased
    // disc, so its rim is smooth whatever the pattern does.
    QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        pattern(painter, ball);

        // Light from the upper left: a soft glow there, darkening to the rim.
        QRadialGradient shade(ball.centre, r, ball.centre + QPointF(-0.4 * r, -0.45 * r));
        shade.setColorAt(0.00, QColor(255, 255, 255, 150));
        shade.setColorAt(0.25, QColor(255, 255, 255, 55));
        shade.setColorAt(0.55, QColor(255, 255, 255, 0));
        shade.setColorAt(0.80, QColor(0, 0, 0, 45));
        shade.setColorAt(1.00, QColor(0, 0, 0, 140));
        painter.fillRect(QRectF(-100, -100, 300, 300), shade);

        // A crisp glint on the upper left of the ring.
        painter.save();
        painter.translate(ball.centre + QPointF(-0.52 * r, -0.6 * r));
        painter.rotate(-40);
        QRadialGradient glint(QPointF(0, 0), 0.2 * r);
        glint.setColorAt(0.0, QColor(255, 255, 255, 230));
        glint.setColorAt(0.5, QColor(255, 255, 255, 120));
        glint.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.scale(1.0, 0.55);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glint);
        painter.drawEllipse(QPointF(0, 0), 0.2 * r, 0.2 * r);
        painter.restore();

        // Composition only reaches the pixels a shape covers, so the cut-out
        // is applied as a whole-layer mask image.
        QImage mask(layer.size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            QPainter maskPainter(&mask);
            maskPainter.setRenderHint(QPainter::Antialiasing);
            maskPainter.scale(scale, scale);
            maskPainter.setPen(Qt::NoPen);
            maskPainter.setBrush(Qt::black);
            maskPainter.drawEllipse(ball.centre, r, r);
        }
        painter.resetTransform();
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask);
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, layer);
    painter.scale(scale, scale);

    // A faint shadow round the spot gives it an edge against light colours.
    const double spot = ball.spotRadius;
    QRadialGradient lip(ball.spotCentre, spot + 2.0);
    const double start = spot / (spot + 2.0);
    lip.setColorAt(0.0, QColor(0, 0, 0, 0));
    lip.setColorAt(start - 0.001, QColor(0, 0, 0, 0));
    lip.setColorAt(start, QColor(0, 0, 0, 70));
    lip.setColorAt(1.0, QColor(0, 0, 0, 0));
    QPainterPath lipArea;
    lipArea.addEllipse(ball.centre, r, r);
    painter.fillPath(lipArea, lip);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(ball.spotCentre, spot, spot);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 80), 0.8));
    painter.drawEllipse(ball.centre, r - 0.4, r - 0.4);
}

template <typename Pattern>
Picture ballPicture(const QString& name, QSize size, Ball ball, Pattern pattern)
{
    return {name, size, [size, ball, pattern](int scale) {
                QImage image(size * scale, QImage::Format_RGB32);
                image.fill(Qt::white);
                paintBall(image, scale, ball, pattern);
                return image;
            }};
}

}  // namespace

QImage icon(int pixels)
{
    const qreal scale = pixels / 24.0;
    QImage image(QSize(pixels, pixels), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const Ball ball{{12.0, 12.0}, 11.5, {12.6, 12.9}, 6.6};
    paintBall(image, scale, ball, plainRedPattern);
    QPainter painter(&image);
    const QRectF spot(ball.spotCentre - QPointF(ball.spotRadius, ball.spotRadius),
                      QSizeF(2 * ball.spotRadius, 2 * ball.spotRadius));
    const QRect area(QPoint(int(std::lround(spot.left() * scale)), int(std::lround(spot.top() * scale))),
                     QPoint(int(std::lround(spot.right() * scale)) - 1, int(std::lround(spot.bottom() * scale)) - 1));
    const QString seven = QStringLiteral("7");
    drawCentred(painter,
                fittingFont(QStringLiteral("Liberation Sans"), true, int(std::lround(12 * scale)), seven,
                            QSize(int(std::lround(7 * scale)), int(std::lround(8 * scale)))),
                seven, area, Qt::black);
    return image;
}

std::vector<Picture> balls()
{
    return {
        ballPicture("ball_rus", {72, 70}, {{36.5, 35.0}, 34.5, numberSpotCentre, numberSpotRadius}, russianPattern),
        ballPicture("ball_eur", {67, 64}, {{34.5, 32.0}, 31.5, numberSpotCentre, numberSpotRadius}, europeanPattern),
        ballPicture("ball_amer", {67, 66}, {{34.0, 33.0}, 32.5, numberSpotCentre, numberSpotRadius}, americanPattern),
        {"icon", {24, 24}, [](int scale) { return icon(24 * scale); }},
    };
}

}  // namespace pictures
