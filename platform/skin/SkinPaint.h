#pragma once
// Drawing a skin section: the gradient, the picture and the border of one state.

#include "skin/SectionStyle.h"

#include <QRect>

class QPainter;

namespace SkinPaint {

void background(QPainter &painter, const QRect &rect, const SectionStyle &section, const SkinLook &look);

// The border only, drawn over what a base class painted.
void border(QPainter &painter, const QRect &rect, const SectionStyle &section, const SkinLook &look);

// A background fill only (no border), e.g. the page area below tabs.
void fill(QPainter &painter, const QRect &rect, const SkinLook &look);

// A square frame `width` pixels wide inside the rect's edge.
void frame(QPainter &painter, const QRect &rect, int width, const QColor &colour);

} // namespace SkinPaint
