#include "runtime/picture_label.h"

void PictureLabel::setPictureSource(LazyPixmap::Source load)
{
    pending_ = LazyPixmap(std::move(load));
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
    pending_ = LazyPixmap();
    setPixmap(picture);
}

void PictureLabel::showEvent(QShowEvent* event)
{
    loadPending();
    ClickableLabel::showEvent(event);
}

void PictureLabel::loadPending()
{
    if (pending_.pending())
        setPixmap(pending_.get());
}
