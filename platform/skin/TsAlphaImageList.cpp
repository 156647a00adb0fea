/*
 * Holds pictures scaled to one size, each given at once or produced by a loader on first use;
 * every change emits changed(). Entries keep the source beside the scaled pixmap, so setSize() can
 * rescale without loading again.
 */
#include "skin/TsAlphaImageList.h"

namespace {

QPixmap scaled(const QImage &source, int width, int height)
{
    // An image already at the target size is converted without scaling.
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
    // Entries whose loader has not run yet have nothing to rescale; pixmap() scales them at the
    // current size once they are loaded.
    for (Entry &entry : entries_)
        if (!entry.load)
            entry.picture = scaled(entry.source, width_, height_);
    emit changed();
}

int TsAlphaImageList::Add(const QImage &picture)
{
    entries_.append({nullptr, picture, scaled(picture, width_, height_)});
    emit changed();
    // The returned index is that of the new entry.
    return Count() - 1;
}

int TsAlphaImageList::AddLoader(std::function<QImage()> load)
{
    entries_.append({std::move(load), {}, {}});
    emit changed();
    return Count() - 1;
}

void TsAlphaImageList::Clear()
{
    entries_.clear();
    emit changed();
}

QPixmap TsAlphaImageList::pixmap(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    Entry &entry = entries_[index];
    if (entry.load) {
        // std::exchange clears the loader before it runs, so each picture is loaded at most once
        // and later calls return the cached pixmap.
        entry.source = std::exchange(entry.load, nullptr)();
        entry.picture = scaled(entry.source, width_, height_);
    }
    return entry.picture;
}
