#include "application/FormKit.h"

#include "skin/TsPanel.h"

#include <cmath>

namespace FormKit {

TsPanel *panel(QWidget *parent, const char *name, QRect r, TsSkinManager *manager, const char *section)
{
    auto *p = place<TsPanel>(parent, name, r.x(), r.y(), r.width(), r.height());
    p->setSkinManager(manager);
    p->setSkinSection(QString::fromLatin1(section));
    return p;
}

QFont windowsFont(const QString &family, int points, bool bold)
{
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
    form.setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8));
}

TTable *declareTable(QObject *owner, const char *name, const char *fileName)
{
    auto *table = component<TTable>(owner, name);
    table->setDatabaseName(DataFolder);
    table->setTableName(QString::fromLatin1(fileName));
    return table;
}

TTable *declareDetail(QObject *owner, const char *name, const char *fileName, const char *indexName,
                      TDataSource *master, const char *masterField)
{
    TTable *table = declareTable(owner, name, fileName);
    table->setIndexName(QString::fromLatin1(indexName));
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
    for (TTable *table : tables)
        table->Open();
}

} // namespace FormKit
