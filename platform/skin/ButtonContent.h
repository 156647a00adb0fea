#pragma once
// The inside of a picture button: a picture and a caption side by side or one over the
// other, centred together; optionally a faded reflection under the picture. Laid out
// left to right, then mirrored for right-to-left reading.
//
// The caption is shown whole where it can be: on one line, else wrapped between its words,
// at the font's size or down to four fifths of it. Only past that is a word broken, and
// last the caption cut short with an ellipsis; it never runs over the picture.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QPainter;
class QWidget;

enum class GlyphLayout { GlyphLeft, GlyphRight, GlyphTop, GlyphBottom };

// The caption as it is drawn: its font, text flags, text and the size it takes.
struct FittedCaption
{
    QFont font;
    int flags = 0;
    QString text;
    QSize size;
};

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
    FittedCaption fit(const QWidget &widget, const QRect &rect) const;

private:
    struct Parts
    {
        QSize picture;
        int gap = 0;      // between picture and caption
        bool across = true; // side by side, else one over the other
    };
    Parts parts() const;
};

// A greyed, half-transparent copy for a disabled control.
QPixmap disabledPixmap(const QPixmap &source);
