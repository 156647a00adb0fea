#pragma once
// What every form's layout does over and over: a named component at its place, the
// fonts the layouts name, and the tables, data sources and field components a form
// declares.

#include "app/Form.h"
#include "data/TDataSource.h"
#include "data/TField.h"
#include "data/TTable.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class TDBEdit;
class TDBLookupComboBox;
class TDBText;
class TImage;
class TsBitBtn;
class TsLabelFX;
class TsPanel;
class TsSkinManager;

namespace FormKit {

// The data folder and the skins folder, from the working directory.
inline const QString DataFolder = QStringLiteral("../Velno/DATA");
inline const QString SkinsFolder = QStringLiteral("..\\Velno\\Skins");

// A component named as the layout names it, owned by its parent, at (x, y) with its size.
template <typename T>
T *place(QWidget *parent, const char *name, int x, int y, int width, int height)
{
    auto *control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(x, y, width, height);
    return control;
}

// A component without a place on screen.
template <typename T>
T *component(QObject *owner, const char *name)
{
    auto *object = new T(owner);
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// A skinned panel at its place, drawn by `manager` (nullptr: the default one) in `section`,
// with its caption (none when empty).
TsPanel *panel(QWidget *parent, const char *name, QRect r, TsSkinManager *manager, const char *section,
               const QString &caption = {});

// A picture from the program's resources, at its own size or stretched over its place.
TImage *picture(QWidget *parent, const char *name, QRect r, const char *resource, bool stretch = false);

// Data-aware controls on `field` of `source`: an edit, and a text that shows the field.
TDBEdit *fieldEdit(QWidget *parent, const char *name, QRect r, TDataSource *source, const char *field);
TDBText *fieldText(QWidget *parent, const char *name, QRect r, TDataSource *source, const char *field);

// A lookup combo that lists `field` of the records of `list` and locates by the same field.
TDBLookupComboBox *listPicker(QWidget *parent, const char *name, QRect r, TDataSource *list, const char *field);

// A picture button with its caption (none when empty) and its picture, drawn by `manager`
// (nullptr: the default one).
TsBitBtn *pictureButton(QWidget *parent, const char *name, QRect r, const QString &caption, const char *glyph,
                        TsSkinManager *manager = nullptr);

// A skinned caption in `section`: black text over a purple shadow.
TsLabelFX *shadowedLabel(QWidget *parent, const char *name, QRect r, const QString &caption, const char *section);

// Runs `work` once, when `widget` is first shown and before it is drawn (at once when it is
// on screen already), unless `owner` has gone by then: for measuring text in a window or
// page that may never be shown, since measuring loads the font.
void whenFirstShown(QWidget *widget, QObject *owner, std::function<void()> work);

// A font as the layouts give it, in points at 96 dots per inch.
QFont windowsFont(const QString &family, int points, bool bold = false);

// The frame every window of the program shares: its name and caption, its border and
// first place, right-to-left reading and the layouts' font (MS Sans Serif 8 point).
void frameForm(TForm &form, const char *name, const QString &caption, TFormBorderStyle border,
               TPosition position);

// A table component over a file of the data folder; opened later by openTables().
TTable *declareTable(QObject *owner, const char *name, const char *fileName);
// The same, as the detail of `master` through `indexName`, linked on `masterField`.
TTable *declareDetail(QObject *owner, const char *name, const char *fileName, const char *indexName,
                      TDataSource *master, const char *masterField);
TDataSource *declareSource(QObject *owner, const char *name, TTable *table);

// A persistent field component, named after its table and field ("Table2Sinf").
template <typename F, typename... Size>
F *declareField(TTable *table, const char *fieldName, Size... size)
{
    auto *field = new F(table, QString::fromLatin1(fieldName), size...);
    field->setObjectName(table->objectName() + QString::fromLatin1(fieldName));
    return field;
}

// The same with a name of its own (the main window's copy of the classification chain
// bears the worker dialog's names).
template <typename F, typename... Size>
F *declareNamedField(TTable *table, const char *componentName, const char *fieldName, Size... size)
{
    auto *field = new F(table, QString::fromLatin1(fieldName), size...);
    field->setObjectName(QString::fromLatin1(componentName));
    return field;
}

// Opens the tables in the order given, as a form does while it is built.
void openTables(std::initializer_list<TTable *> tables);

} // namespace FormKit
