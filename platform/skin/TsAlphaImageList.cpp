#include "skin/TsAlphaImageList.h"

namespace {

QPixmap scaled(const QImage &source, int width, int height)
{
    if (source.size() == QSize(width, height))
        return QPixmap::fromImage(source);
    return QPixmap::fromImage(source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

TsAlphaImageList::TsAlphaImageList(int width, int height, QObject *parent)
    : QObject(parent), width_(width), height_(height)
{
}

void TsAlphaImageList::setSize(int width, int height)
{
    width_ = width;
    height_ = height;
    pictures_.clear();
    for (const QImage &source : sources_)
        pictures_.append(scaled(source, width_, height_));
    emit changed();
}

int TsAlphaImageList::Add(const QImage &picture)
{
    sources_.append(picture);
    pictures_.append(scaled(picture, width_, height_));
    emit changed();
    return Count() - 1;
}

void TsAlphaImageList::Clear()
{
    sources_.clear();
    pictures_.clear();
    emit changed();
}

QPixmap TsAlphaImageList::pixmap(int index) const
{
    return index >= 0 && index < Count() ? pictures_.at(index) : QPixmap();
}
