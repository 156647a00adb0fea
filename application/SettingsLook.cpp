#include "application/SettingsLook.h"

#include "application/FormKit.h"
#include "application/Unit1.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Picture.h"
#include "dbcontrols/TDBEdit.h"
#include "skin/TsBitBtn.h"
#include "skin/TsLabel.h"
#include "skin/TsPanel.h"
#include "tools/pictures/Pictures.h"

#include <QPixmap>

using FormKit::place;

namespace SettingsLook {

TImage *background(QWidget *form, int width, int height)
{
    auto *image = place<TImage>(form, "Image1", 0, 0, width, height);
    image->loadPicture(QString::fromLatin1(Pictures::Settings::background));
    image->setStretch(true);
    return image;
}

TImage *emblem(QWidget *form, QRect r)
{
    auto *image = place<TImage>(form, "Image2", r.x(), r.y(), r.width(), r.height());
    image->loadPicture(QString::fromLatin1(Pictures::Settings::emblem));
    return image;
}

TsPanel *panel(QWidget *parent, const char *name, QRect r, TsSkinManager *manager, const char *section,
               const QString &caption)
{
    auto *p = place<TsPanel>(parent, name, r.x(), r.y(), r.width(), r.height());
    p->setSkinManager(manager);
    p->setSkinSection(QString::fromLatin1(section));
    p->setCaption(caption);
    return p;
}

namespace {

template <typename Label>
Label *fittedCaption(QWidget *parent, const char *name, QRect r, const QString &text, const QWidget *edit)
{
    auto *label = place<Label>(parent, name, r.x(), r.y(), r.width(), r.height());
    label->setCaption(text);
    QRect fitted = fittedLabelPlace(*label, r);
    if (edit != nullptr && fitted.left() <= edit->geometry().right())
        fitted.moveLeft(edit->geometry().right() + 1);
    label->setGeometry(fitted);
    return label;
}

} // namespace

TsLabelFX *shadowedCaption(QWidget *parent, const char *name, QRect r, const QString &text)
{
    return fittedCaption<TsLabelFX>(parent, name, r, text, nullptr);
}

TsLabel *caption(QWidget *parent, const char *name, QRect r, const QString &text, const QWidget *edit)
{
    return fittedCaption<TsLabel>(parent, name, r, text, edit);
}

TDBEdit *recordEdit(QWidget *parent, const char *name, QRect r, const char *field)
{
    auto *edit = place<TDBEdit>(parent, name, r.x(), r.y(), r.width(), r.height());
    edit->setDataSource(Form1->DataSource1);
    edit->setDataField(QString::fromLatin1(field));
    return edit;
}

TsBitBtn *button(QWidget *parent, const char *name, QRect r, const QString &caption, const char *glyph)
{
    auto *b = place<TsBitBtn>(parent, name, r.x(), r.y(), r.width(), r.height());
    b->setSkinManager(Form1->sSkinManager2);
    b->setCaption(caption);
    b->setGlyph(QPixmap::fromImage(loadPicture(QString::fromLatin1(glyph))));
    return b;
}

} // namespace SettingsLook
