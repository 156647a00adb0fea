#include "application/AccountsLook.h"

#include "application/FormKit.h"
#include "controls/Picture.h"
#include "skin/TsBitBtn.h"
#include "skin/TsLabel.h"

#include <QPixmap>

namespace AccountsLook {

TsLabelFX *caption(QWidget *parent, const char *name, QRect place, const QString &text)
{
    auto *label =
        FormKit::place<TsLabelFX>(parent, name, place.x(), place.y(), place.width(), place.height());
    label->setSkinSection(QStringLiteral("CHECKBOX"));
    label->setCaption(text);
    label->setFontColor(Qt::black);
    label->setShadowColor(QColor(128, 0, 128));
    return label;
}

TsBitBtn *button(QWidget *parent, const char *name, int x, const QString &caption, const char *glyph)
{
    auto *button = FormKit::place<TsBitBtn>(parent, name, x, 172, 89, 25);
    button->setCaption(caption);
    button->setGlyph(QPixmap::fromImage(loadPicture(QString::fromLatin1(glyph))));
    return button;
}

} // namespace AccountsLook
