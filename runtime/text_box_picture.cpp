// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/text_box_picture.h"

#include <cmath>

#include <QLineEdit>
#include <QPixmapCache>

namespace {

// The box's colours as it shows them now (its window active or not, itself enabled or
// not), in every group, as the box that paints the pictures is in no window.
QPalette shownColours(const QLineEdit& box)
{
    QPalette colours = box.palette();
    const QPalette::ColorGroup shown = colours.currentColorGroup();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        // A copy, as the loop below writes to the palette the brush comes from.
        const QBrush brush = colours.brush(shown, QPalette::ColorRole(role));
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            colours.setBrush(group, QPalette::ColorRole(role), brush);
    }
    return colours;
}

}  // namespace

// Gathers all that picture() needs, so the box itself is not used again; gives nothing for a box
// whose look cannot be reproduced this way.
std::optional<TextBoxLook> TextBoxLook::of(const QLineEdit& box)
{
    const qreal scale = box.devicePixelRatioF();
    // At a fractional scale the size may not come to whole device pixels: 101 wide at 1.25 is
    // 126.25.
    if (!box.testAttribute(Qt::WA_OpaquePaintEvent) || box.hasFrame() || scale != std::round(scale))
        return std::nullopt;
    TextBoxLook look;
    look.size_ = box.size();
    look.scale_ = scale;
    look.font_ = box.font();
    look.colours_ = shownColours(box);
    look.alignment_ = box.alignment();
    look.direction_ = box.layoutDirection();
    look.margins_ = box.textMargins();
    // Whatever changes the painting belongs in the key, or the cache returns another look's
    // picture. The space at the end parts the last margin from the text: without it, margin 1 with
    // "23" and margin 12 with "3" would share a key.
    look.key_ = QStringLiteral("text box %1x%2@%3 %4 %5 %6 %7 %8 %9 %10 %11 %12 ")
                    .arg(look.size_.width())
                    .arg(look.size_.height())
                    .arg(scale)
                    .arg(look.font_.key())
                    .arg(look.colours_.base().color().rgba())
                    .arg(look.colours_.text().color().rgba())
                    .arg(int(look.alignment_))
                    .arg(int(look.direction_))
                    .arg(look.margins_.left())
                    .arg(look.margins_.top())
                    .arg(look.margins_.right())
                    .arg(look.margins_.bottom());
    return look;
}

QPixmap TextBoxLook::picture(const QString& text) const
{
    const QString key = key_ + text;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    // A box of its own, never shown, so the real one keeps its text and cursor.
    QLineEdit painter;
    painter.setFrame(false);
    painter.setFont(font_);
    painter.setPalette(colours_);
    painter.setAlignment(alignment_);
    painter.setLayoutDirection(direction_);
    painter.setTextMargins(margins_);
    painter.resize(size_);
    painter.setText(text);
    // Sized in device pixels: 100x20 at scale 2 makes 200x40, while the ratio set next keeps the
    // painting in the box's own units.
    picture = QPixmap(size_ * scale_);
    picture.setDevicePixelRatio(scale_);
    // Opaque, like the window's own backing store, so that text is smoothed the same way.
    picture.fill(colours_.base().color());
    // Without DrawWindowBackground the fill above stays as the background.
    painter.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    // The cache may drop or refuse the picture; the caller's copy stays valid.
    QPixmapCache::insert(key, picture);
    return picture;
}
