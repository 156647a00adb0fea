#pragma once
// The inside of a picture button: a picture and a caption side by side or one over the
// other, centred together; optionally a faded reflection under the picture. Laid out
// left to right, then mirrored for right-to-left reading.

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QFontMetrics;
class QPainter;
class QWidget;

enum class GlyphLayout { GlyphLeft, GlyphRight, GlyphTop, GlyphBottom };

// How a caption is set in the room beside or under the picture. One that does not fit on
// a line wraps between its words when the lines fit the height; otherwise it is narrowed,
// down to kMostCondensed of its width, on one line or wrapped; then a word that is still
// too long breaks where it must; only past that is its end cut with an ellipsis.
struct CaptionFit
{
    static constexpr double kMostCondensed = 0.8;

    QString shown;          // the caption, or its elided start
    int flags = 0;          // Qt::TextSingleLine, Qt::TextWordWrap or Qt::TextWrapAnywhere
    QSize size;             // the room the text takes, narrowing included
    double condense = 1;    // the share of its width the text is drawn at

    static CaptionFit of(const QString &caption, const QFontMetrics &metrics, int width, int height);
    // Draws it in `box` with the painter's font and pen, aligned there as `alignment` says.
    void draw(QPainter &painter, const QRect &box, int alignment) const;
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
    // How the caption is set in the room that the picture leaves in `rect`.
    CaptionFit fit(const QWidget &widget, const QRect &rect) const;

private:
    struct Parts
    {
        QSize picture;
        int gap = 0;        // between picture and caption
        bool across = true; // side by side, else one over the other
    };
    Parts parts() const;
};

// A greyed, half-transparent copy for a disabled control.
QPixmap disabledPixmap(const QPixmap &source);
