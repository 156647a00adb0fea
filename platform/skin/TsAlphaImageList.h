#pragma once
// A list of pictures drawn at one size (Width x Height), scaled smoothly when they differ.

#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>

#include <functional>

class TsAlphaImageList : public QObject
{
    Q_OBJECT

public:
    explicit TsAlphaImageList(int width = 16, int height = 16, QObject *parent = nullptr);

    int Width() const { return width_; }
    int Height() const { return height_; }
    void setSize(int width, int height);
    int Count() const { return static_cast<int>(entries_.size()); }

    int Add(const QImage &picture); // returns its index
    // A picture made when it is first drawn (a window built long before it is shown costs
    // no decoding); returns its index.
    int AddLoader(std::function<QImage()> load);
    void Clear();

    // The picture at the list's size; a null pixmap for an index out of range.
    QPixmap pixmap(int index) const;

signals:
    void changed();

private:
    int width_;
    int height_;
    // Each picture, made when first asked for, at the list's size.
    struct Entry
    {
        std::function<QImage()> load; // until made
        QImage source;
        QPixmap picture;
    };
    mutable QList<Entry> entries_;
};
