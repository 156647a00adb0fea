#pragma once
// What the establishment and accounting settings dialogs share: the stretched background,
// the emblem, the captions, the edits on the establishment record and the OK and cancel
// buttons with their pictures.

#include <QRect>
#include <QString>

class QWidget;
class TDBEdit;
class TImage;
class TsBitBtn;
class TsLabel;
class TsLabelFX;

namespace SettingsLook {

// Image1: the background picture stretched over the whole client area.
TImage *background(QWidget *form, int width, int height);
// Image2: the emblem, at its own size.
TImage *emblem(QWidget *form, QRect place);
// The places of the captions were measured for another font: a caption wider than its
// place grows leftwards, so no word is cut.
// A caption of the dialog itself, with a drop shadow.
TsLabelFX *shadowedCaption(QWidget *parent, const char *name, QRect place, const QString &text);
// A caption inside a panel, without a shadow; it never grows under `edit`, the edit it
// names at its left.
TsLabel *caption(QWidget *parent, const char *name, QRect place, const QString &text,
                 const QWidget *edit = nullptr);
// An edit on a field of the establishment record (the main window's DataSource1).
TDBEdit *recordEdit(QWidget *parent, const char *name, QRect place, const char *field);
// A picture button drawn by the main window's sSkinManager2.
TsBitBtn *button(QWidget *parent, const char *name, QRect place, const QString &caption, const char *glyph);

} // namespace SettingsLook
