#pragma once
// One skin section as the skinned controls read it: the colours of its normal, hot and
// pressed states, its border and an optional background picture.

#include <QColor>
#include <QImage>
#include <QString>

// The colours of one state of a section. color..color2 is a vertical gradient.
struct SkinLook
{
    QColor color;
    QColor color2;
    QColor border;
    QColor text;
};

struct SectionStyle
{
    QString name;
    SkinLook normal;
    SkinLook hot;
    SkinLook pressed;
    QColor disabledText;
    int borderWidth = 1;
    int radius = 0;
    QImage picture; // drawn stretched over the background when present

    const SkinLook &look(bool isHot, bool isPressed) const
    {
        return isPressed ? pressed : (isHot ? hot : normal);
    }
};
