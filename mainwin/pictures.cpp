#include "mainwin/pictures.h"

#include <QGuiApplication>

namespace {

QPixmap loadNamed(const QString& name)
{
    const bool dense = qApp->devicePixelRatio() > 1.25;
    QPixmap pixmap(QStringLiteral(":/pictures/%1%2.png").arg(name, dense ? QStringLiteral("@2x") : QString()));
    if (dense)
        pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

}  // namespace

QPixmap loadPicture(layout::Picture picture)
{
    using layout::Picture;
    switch (picture) {
    case Picture::None: return {};
    case Picture::Ticket6x45: return loadNamed(QStringLiteral("ticket_6x45"));
    case Picture::Ticket5x36: return loadNamed(QStringLiteral("ticket_5x36"));
    case Picture::TicketEuro: return loadNamed(QStringLiteral("ticket_euro"));
    case Picture::TicketMega: return loadNamed(QStringLiteral("ticket_mega"));
    case Picture::TicketPower: return loadNamed(QStringLiteral("ticket_power"));
    case Picture::BallRus: return loadNamed(QStringLiteral("ball_rus"));
    case Picture::BallEur: return loadNamed(QStringLiteral("ball_eur"));
    case Picture::BallAmer: return loadNamed(QStringLiteral("ball_amer"));
    case Picture::Start: return loadNamed(QStringLiteral("start"));
    case Picture::Clear: return loadNamed(QStringLiteral("clear"));
    case Picture::Delete: return loadNamed(QStringLiteral("delete"));
    }
    return {};
}

QPixmap loadStartDownPicture() { return loadNamed(QStringLiteral("start_red")); }
