// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/clickable_label.h"
#include "runtime/lazy_pixmap.h"

// A picture control that decodes its picture only when it is first shown or read, so that
// the hidden tickets and ball samples cost nothing at start-up.
class PictureLabel : public ClickableLabel {
    Q_OBJECT
public:
    using ClickableLabel::ClickableLabel;

    // The picture comes from load() when it is first needed.
    void setPictureSource(LazyPixmap::Source load);
    // The picture shown, decoded now if it has not been yet.
    QPixmap picture();
    // Shows this picture instead; a pending one is dropped.
    void setPicture(const QPixmap& picture);
    // What accessibility tools read of the picture beside its name, which includes it.
    void setDescription(const QString& description);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void loadPending();

    LazyPixmap pending_;
};
