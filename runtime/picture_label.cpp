#include "runtime/picture_label.h"

void PictureLabel::setPictureSource(std::function<QPixmap()> load)
{
    pending_ = std::move(load);
    if (isVisible())
        loadPending();
}

QPixmap PictureLabel::picture()
{
    loadPending();
    return pixmap();
}

void PictureLabel::setPicture(const QPixmap& picture)
{
    pending_ = nullptr;
    setPixmap(picture);
}

void PictureLabel::showEvent(QShowEvent* event)
{
    loadPending();
    ClickableLabel::showEvent(event);
}

void PictureLabel::loadPending()
{
    if (!pending_)
        return;
    const std::function<QPixmap()> load = std::move(pending_);
    pending_ = nullptr;
    setPixmap(load());
}
