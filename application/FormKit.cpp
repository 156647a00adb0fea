/*
 * Builds the controls, fonts and data components that the form layouts create. Each control maker
 * calls place() to create, name and size the widget under its parent, then sets what its kind
 * needs. The data makers create tables and sources under an owner without opening them;
 * openTables() opens them later, in the order listed. whenFirstShown() defers work to a widget's
 * first Show event through a private event filter that belongs to the caller's object.
 */
#include "application/FormKit.h"

#include "application/Colours.h"
#include "controls/Image.h"
#include "controls/Picture.h"
#include "dbcontrols/TDBEdit.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "dbcontrols/TDBText.h"
#include "skin/TsBitBtn.h"
#include "skin/TsLabel.h"
#include "skin/TsPanel.h"

#include <QEvent>
#include <QPixmap>

#include <cmath>

namespace FormKit {

TsPanel *panel(QWidget *parent, const char *name, QRect r, TsSkinManager *manager, const char *section,
               const QString &caption)
{
    auto *p = place<TsPanel>(parent, name, r.x(), r.y(), r.width(), r.height());
    p->setSkinManager(manager);
    p->setSkinSection(QString::fromLatin1(section));
    // An empty caption leaves the panel's own caption as it is.
    if (!caption.isEmpty())
        p->setCaption(caption);
    return p;
}

TImage *picture(QWidget *parent, const char *name, QRect r, const char *resource, bool stretch)
{
    auto *image = place<TImage>(parent, name, r.x(), r.y(), r.width(), r.height());
    image->loadPicture(QString::fromLatin1(resource));
    image->setStretch(stretch);
    return image;
}

TDBEdit *fieldEdit(QWidget *parent, const char *name, QRect r, TDataSource *source, const char *field)
{
    auto *edit = place<TDBEdit>(parent, name, r.x(), r.y(), r.width(), r.height());
    edit->setDataSource(source);
    edit->setDataField(QString::fromLatin1(field));
    return edit;
}

TDBText *fieldText(QWidget *parent, const char *name, QRect r, TDataSource *source, const char *field)
{
    auto *text = place<TDBText>(parent, name, r.x(), r.y(), r.width(), r.height());
    text->setDataSource(source);
    text->setDataField(QString::fromLatin1(field));
    return text;
}

TDBLookupComboBox *listPicker(QWidget *parent, const char *name, QRect r, TDataSource *list, const char *field)
{
    auto *combo = place<TDBLookupComboBox>(parent, name, r.x(), r.y(), r.width(), r.height());
    combo->setListSource(list);
    // Key and list field are the same, so the value the combo stores is the very text it shows.
    combo->setKeyField(QString::fromLatin1(field));
    combo->setListField(QString::fromLatin1(field));
    return combo;
}

TsBitBtn *pictureButton(QWidget *parent, const char *name, QRect r, const QString &caption, const char *glyph,
                        TsSkinManager *manager)
{
    auto *button = place<TsBitBtn>(parent, name, r.x(), r.y(), r.width(), r.height());
    // A null manager leaves the button with the manager it starts with.
    if (manager != nullptr)
        button->setSkinManager(manager);
    button->setCaption(caption);
    // Decoded when first drawn: most buttons sit in windows that are built at start-up
    // and shown much later, if at all.
    button->setGlyphLoader([load = deferredPicture(QString::fromLatin1(glyph))] { return QPixmap::fromImage(load()); });
    return button;
}

TsLabelFX *shadowedLabel(QWidget *parent, const char *name, QRect r, const QString &caption, const char *section)
{
    auto *label = place<TsLabelFX>(parent, name, r.x(), r.y(), r.width(), r.height());
    label->setSkinSection(QString::fromLatin1(section));
    label->setFontColor(Colours::clBlack);
    label->setShadowColor(Colours::clPurple);
    label->setCaption(caption);
    return label;
}

namespace {

// A one-shot event filter on the widget, parented to the owner so that it is destroyed with it. It
// runs its work at the widget's first Show, then schedules its own deletion.
class FirstShow : public QObject
{
public:
    FirstShow(QWidget *widget, QObject *owner, std::function<void()> work)
        : QObject(owner), widget_(widget), work_(std::move(work))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget_ && event->type() == QEvent::Show) {
            // Removed first, so a later Show of the same widget cannot run the work again.
            watched->removeEventFilter(this);
            // Moved into a local, so the callable stays alive for the call below whatever becomes
            // of this object.
            const std::function<void()> work = std::move(work_);
            // Deferred: deleting here, inside the filter call that is running, would destroy the
            // object mid-call.
            deleteLater();
            work();
        }
        // Always false, so the Show event still reaches the widget and any other filters.
        return false;
    }

private:
    QObject *widget_;
    std::function<void()> work_;
};

} // namespace

void whenFirstShown(QWidget *widget, QObject *owner, std::function<void()> work)
{
    // A widget already on screen has had its first Show, so the work runs now.
    if (widget->isVisible())
        work();
    else
        new FirstShow(widget, owner, std::move(work)); // goes with its owner
}

QFont windowsFont(const QString &family, int points, bool bold)
{
    // For example, 8 points give 8 × 96 / 72 ≈ 10.67, rounded to 11 pixels.
    QFont font(family);
    // Layouts are measured at 96 dots per inch whatever the screen says.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

void frameForm(TForm &form, const char *name, const QString &caption, TFormBorderStyle border,
               TPosition position)
{
    form.setObjectName(QString::fromLatin1(name));
    form.setCaption(caption);
    form.setBorderStyle(border);
    form.setPosition(position);
    form.setLayoutDirection(Qt::RightToLeft);
    // Set on the form, so child controls inherit it unless they set a font of their own.
    form.setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8));
}

TTable *declareTable(QObject *owner, const char *name, const char *fileName)
{
    auto *table = component<TTable>(owner, name);
    table->setDatabaseName(DataFolder);
    // Only declared here; nothing is read until the table is opened.
    table->setTableName(QString::fromLatin1(fileName));
    return table;
}

TTable *declareDetail(QObject *owner, const char *name, const char *fileName, const char *indexName,
                      TDataSource *master, const char *masterField)
{
    TTable *table = declareTable(owner, name, fileName);
    table->setIndexName(QString::fromLatin1(indexName));
    // The detail then shows only the records whose masterField matches the master's current
    // record, found through indexName.
    table->setMasterSource(master);
    table->setMasterFields(QString::fromLatin1(masterField));
    return table;
}

TDataSource *declareSource(QObject *owner, const char *name, TTable *table)
{
    auto *source = component<TDataSource>(owner, name);
    source->setDataSet(table);
    return source;
}

void openTables(std::initializer_list<TTable *> tables)
{
    // Tables open in list order; an exception from one stops the loop and leaves the later tables
    // closed.
    for (TTable *table : tables)
        table->Open();
}

} // namespace FormKit
