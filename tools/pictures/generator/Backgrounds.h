// Larger pictures: window backgrounds and illustrations, drawn at their own pixel size.
#pragma once

#include <QSizeF>

class QPainter;

namespace Backgrounds {
void login(QPainter &p, QSizeF size);
void home(QPainter &p, QSizeF size);
void pictureColumn(QPainter &p, QSizeF size);
void information(QPainter &p, QSizeF size);
void bottomEmblem(QPainter &p, QSizeF size);
void expenses(QPainter &p, QSizeF size);
void buttonPanel(QPainter &p, QSizeF size);
void settings(QPainter &p, QSizeF size);
void settingsEmblem(QPainter &p, QSizeF size);
void about(QPainter &p, QSizeF size);
} // namespace Backgrounds
