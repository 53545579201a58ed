// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/text_box_picture.h"

#include <cmath>

#include <QLineEdit>
#include <QPixmapCache>

namespace {

// The box's colours as it shows them now (its window active or not, itself enabled or
// not), in every group, as the painting box is in no window.
QPalette shownColours(const QLineEdit& box)
{
    QPalette colours = box.palette();
    const QPalette::ColorGroup shown = colours.currentColorGroup();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush brush = colours.brush(shown, QPalette::ColorRole(role));
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            colours.setBrush(group, QPalette::ColorRole(role), brush);
    }
    return colours;
}

QString cacheKey(const QLineEdit& box, const QString& text, qreal scale, const QPalette& colours)
{
    const QMargins margins = box.textMargins();
    return QStringLiteral("text box %1 %2x%3@%4 %5 %6 %7 %8 %9 %10 %11 %12 %13")
        .arg(text)
        .arg(box.width())
        .arg(box.height())
        .arg(scale)
        .arg(box.font().key())
        .arg(colours.base().color().rgba())
        .arg(colours.text().color().rgba())
        .arg(int(box.alignment()))
        .arg(int(box.layoutDirection()))
        .arg(margins.left())
        .arg(margins.top())
        .arg(margins.right())
        .arg(margins.bottom());
}

}  // namespace

QPixmap textBoxPicture(const QLineEdit& box, const QString& text)
{
    const qreal scale = box.devicePixelRatioF();
    if (!box.testAttribute(Qt::WA_OpaquePaintEvent) || box.hasFrame() || scale != std::round(scale))
        return {};
    const QPalette colours = shownColours(box);
    const QString key = cacheKey(box, text, scale, colours);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    QLineEdit painter;
    painter.setFrame(false);
    painter.setFont(box.font());
    painter.setPalette(colours);
    painter.setAlignment(box.alignment());
    painter.setLayoutDirection(box.layoutDirection());
    painter.setTextMargins(box.textMargins());
    painter.resize(box.size());
    painter.setText(text);
    picture = QPixmap(box.size() * scale);
    picture.setDevicePixelRatio(scale);
    // Opaque, like the window's own backing store, so that text is smoothed the same way.
    picture.fill(colours.base().color());
    painter.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    QPixmapCache::insert(key, picture);
    return picture;
}
