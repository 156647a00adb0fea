// Every picture the program embeds: where it goes, its size and how it is drawn.
#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

struct PictureSpec {
    QString resourcePath; // ":/pictures/..." as named in Pictures.h
    QSize size;
    bool opaque;          // opaque pictures get no alpha channel (and JPEGs are always opaque)
    std::function<void(QPainter &)> draw; // draws at the picture's own pixel size

    // Path below the output folder, which is also the file's name in the resource file.
    QString relativePath() const;
    bool isJpeg() const;
};

std::vector<PictureSpec> catalogue();
