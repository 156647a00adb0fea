#pragma once
// A list of pictures drawn at one size (Width x Height), scaled smoothly when they differ.

#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>

class TsAlphaImageList : public QObject
{
    Q_OBJECT

public:
    explicit TsAlphaImageList(int width = 16, int height = 16, QObject *parent = nullptr);

    int Width() const { return width_; }
    int Height() const { return height_; }
    void setSize(int width, int height);
    int Count() const { return static_cast<int>(pictures_.size()); }

    int Add(const QImage &picture); // returns its index
    void Clear();

    // The picture at the list's size; a null pixmap for an index out of range.
    QPixmap pixmap(int index) const;

signals:
    void changed();

private:
    int width_;
    int height_;
    QList<QPixmap> pictures_; // already at the list's size
    QList<QImage> sources_;
};
