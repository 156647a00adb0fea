#include "tests/support/LongestValues.h"

#include "data/TableSchema.h"
#include "tools/datafolder/Tables.h"
#include "tests/support/ReportTables.h"

#include <QStringList>

namespace LongestValues {

namespace {

// The size of a text field, as the data folder declares it.
int sizeOf(const char *file, const char *field)
{
    for (const TableSchema::FieldSpec &f : DataFolder::findTable(QString::fromLatin1(file))->fields)
        if (qstrcmp(f.name, field) == 0)
            return f.size;
    return 0;
}

void fillText(TTable *table, const char *file, std::initializer_list<const char *> fields)
{
    for (const char *field : fields)
        table->FieldByName(QString::fromLatin1(field))->setAsString(words(sizeOf(file, field)));
}

void set(TTable *table, const char *field, const QString &text)
{
    table->FieldByName(QString::fromLatin1(field))->setAsString(text);
}

void set(TTable *table, const char *field, double value)
{
    table->FieldByName(QString::fromLatin1(field))->setAsFloat(value);
}

} // namespace

QString words(int length)
{
    static const QStringList vocabulary = QString::fromUtf8(
        "المديرية الولائية للأشغال العمومية والتجهيز والري لولاية الجزائر مصلحة الإدارة المحلية "
        "والمالية بلدية سيدي عبد الرحمن الأغواط الجلفة محمد الأمين الصالح متصرف رئيسي مراقبة")
                                              .split(u' ');
    QString text;
    for (qsizetype i = 0; text.size() < length; ++i)
        text += vocabulary[i % vocabulary.size()] + u' ';
    text.truncate(length);
    if (!text.isEmpty() && text.back() == u' ')
        text.back() = QChar(0x0629); // a word's last letter, not a blank
    return text;
}

void fill(ReportTables &tables, const QString &month)
{
    TTable *settings = tables.settings;
    if (settings->IsEmpty())
        settings->Append();
    else
        settings->Edit();
    fillText(settings, "soci.db", {"Nom_socite", "Commune", "Dayra", "Wellaya"});
    for (const char *field : {"ANNE", "Bab", "Babf", "Bound"})
        set(settings, field, QStringLiteral("2024").left(sizeOf("soci.db", field)));
    for (const char *field : {"A_b", "A_b1", "C_d", "C_d1"})
        set(settings, field, 99999.99);
    set(settings, "C", 10.0);
    settings->Post();

    TTable *workers = tables.workers;
    workers->Append();
    fillText(workers, "emp.db", {"Nom_prenom", "Prenom", "Rotba"});
    set(workers, "Sinf", 17.0);
    set(workers, "Istidlali", 1234.0);
    workers->Post();

    SampleOrder order;
    order.month = (month + QStringLiteral(" 2024")).left(sizeOf("ordre_mission.DB", "Moin"));
    order.subject = words(sizeOf("ordre_mission.DB", "Mawdou_mission"));
    order.from = words(sizeOf("ordre_mission.DB", "Dahab"));
    order.to = words(sizeOf("ordre_mission.DB", "Wosol"));
    order.transport = words(sizeOf("ordre_mission.DB", "Wassila_nakle"));
    order.leave = QDate(2024, 12, 28);
    order.back = QDate(2024, 12, 31);
    order.leaveTime = QStringLiteral("23:59");
    order.backTime = QStringLiteral("23:59");
    order.meals = 999.5;
    order.nights = 999.5;
    order.meal = order.lodging = order.transportAmount = kLongestWordsTotal / 3;
    tables.addOrder(order);
    tables.setMonth(month);
}

} // namespace LongestValues
