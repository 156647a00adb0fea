#pragma once
// The inside of a picture button: a picture and a caption side by side or one over the
// other, centred together; optionally a faded reflection under the picture. Laid out
// left to right, then mirrored for right-to-left reading.

#include <QColor>
#include <QPixmap>
#include <QString>

class QPainter;
class QWidget;

enum class GlyphLayout { GlyphLeft, GlyphRight, GlyphTop, GlyphBottom };

struct ButtonContent
{
    QPixmap picture;
    QString caption;
    GlyphLayout layout = GlyphLayout::GlyphLeft;
    int spacing = 4;
    bool reflected = false;
    bool enabled = true;
    bool bold = false;
    QColor textColour;

    void draw(QPainter &painter, const QWidget &widget, const QRect &rect) const;
};

// A greyed, half-transparent copy for a disabled control.
QPixmap disabledPixmap(const QPixmap &source);
