/*
 * Fills a data folder's existing tables through TTable, either with a small demonstration set or
 * with one record per table stretched to its fields' sizes. openTable gives each file its own open
 * table, and append writes one record and returns its autoincrement key. Those keys go into the
 * next level's link fields, so parent records must be appended before their children. Text lengths
 * come from the same schema, via sizeOf, that the files were made from.
 */
#include "tools/datafolder/DemoData.h"

#include "data/Money.h"
#include "data/TTable.h"
#include "data/TableSchema.h"
#include "tools/datafolder/Tables.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

namespace DataFolder {

namespace {

using Values = std::initializer_list<std::pair<const char *, QVariant>>;

// The table is owned by the returned pointer, named after its file and opened on that existing
// file.
std::unique_ptr<TTable> openTable(const QString &folder, const char *fileName)
{
    auto table = std::make_unique<TTable>();
    table->setObjectName(QString::fromLatin1(fileName));
    table->setDatabaseName(folder);
    table->setTableName(QString::fromLatin1(fileName));
    table->Open();
    return table;
}

// Appends one record and returns its autoincrement key.
int append(TTable &table, Values values)
{
    // Each value's QVariant type picks the setter: a date becomes a date-time, an int or double
    // goes through setAsFloat, and anything else, text from text() included, through setAsString.
    table.Append();
    for (const auto &[name, value] : values) {
        TField *field = table.FieldByName(QString::fromLatin1(name));
        if (value.typeId() == QMetaType::QDate)
            field->setAsDateTime(QDateTime(value.toDate(), QTime()));
        else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
            field->setAsFloat(value.toDouble());
        else
            field->setAsString(value.toString());
    }
    table.Post();
    // After Post the key is read from the first autoincrement field; soci.db has none, so
    // appending to it returns 0, which writeDemoData ignores.
    for (TField *field : table.Fields())
        if (field->DataType() == TFieldType::ftAutoInc)
            return field->AsInteger();
    return 0;
}

QVariant text(const char *utf8) { return QString::fromUtf8(utf8); }

// Prices per meal and per night, multiplied by the counts in appendOrder.
struct Rates
{
    double meal;
    double lodging;
};

// One order with its amounts computed as the confirm button does, without a reduction.
void appendOrder(TTable &orders, int worker, const char *month, const char *subject, const char *from,
                 const char *to, QDate start, int days, int meals, int nights, double transport, Rates rates)
{
    // First order as a worked case: group2 gives 300 and 1000, so 4 meals make 1200 and 2 nights
    // 2000, and with 1200 of transport the total is 4400.
    const Money food = Money::fromDouble(rates.meal) * meals;
    const Money lodging = Money::fromDouble(rates.lodging) * nights;
    const Money total = Money::fromDouble(transport) + (lodging + food);
    // The return date is start plus days, so a 0-day order comes back the same day; the transport
    // text is one of two fixed phrases, picked by whether transport is above 0; TAKHFID is written
    // as 0.
    append(orders, {{"Num_emplo", worker}, {"Num_o_me", text("12/2026")}, {"Moin", text(month)},
                    {"Mawdou_mission", text(subject)}, {"Dahab", text(from)}, {"Wosol", text(to)},
                    {"Date_d_allez", start}, {"Saa_d_allez", text("07:30")},
                    {"Date_d_router", start.addDays(days)}, {"Saa_d_router", text("17:00")},
                    {"Wassila_nakle", text(transport > 0 ? "سيارة خاصة" : "سيارة ادارية")},
                    {"Adad_wajabet", meals}, {"Adad_mabit", nights}, {"TAKHFID", 0},
                    {"Tot_akl", food.toDouble()}, {"Tot_iwa", lodging.toDouble()},
                    {"Tot_tran", transport}, {"Total", total.toDouble()}});
}

} // namespace

void writeDemoData(const QString &folder)
{
    // The same rate pairs are stored in the settings record below and used for the orders, so the
    // orders' amounts agree with the stored rates.
    const Rates group1{250, 800};
    const Rates group2{300, 1000};
    auto settings = openTable(folder, "soci.db");
    append(*settings, {{"Nom_socite", text("مديرية الادارة المحلية")}, {"Commune", text("الأغواط")},
                       {"Dayra", text("الأغواط")}, {"Wellaya", text("الأغواط")}, {"A", 1}, {"B", 10},
                       {"A_b", group1.meal}, {"A_b1", group1.lodging}, {"C", 11}, {"D", 17},
                       {"C_d", group2.meal}, {"C_d1", group2.lodging}, {"ANNE", text("2026")},
                       {"Bab", text("34")}, {"Babf", text("90")}, {"Bound", text("01")}});

    // Each branch links to its corps through N_sl, each branch corps to its branch through N_cho
    // and each grade to its branch corps through N_silk, all with keys that append returned.
    auto corps = openTable(folder, "1silk.db");
    auto branches = openTable(folder, "2cho.DB");
    auto branchCorps = openTable(folder, "3slk.DB");
    auto grades = openTable(folder, "4rotb.DB");
    const int common = append(*corps, {{"Silk", text("الأسلاك المشتركة")}});
    const int admin = append(*branches, {{"Choba", text("الادارة العامة")}, {"N_sl", common}});
    const int administrators = append(*branchCorps, {{"Silk", text("المتصرفون")}, {"N_cho", admin}});
    append(*grades, {{"Rotba", text("متصرف")}, {"Sinf", 13}, {"Istidlali", 578}, {"N_silk", administrators}});
    append(*grades, {{"Rotba", text("متصرف رئيسي")}, {"Sinf", 14}, {"Istidlali", 621}, {"N_silk", administrators}});
    const int clerks = append(*branchCorps, {{"Silk", text("الأعوان الاداريون")}, {"N_cho", admin}});
    append(*grades, {{"Rotba", text("عون اداري")}, {"Sinf", 7}, {"Istidlali", 348}, {"N_silk", clerks}});
    append(*grades, {{"Rotba", text("كاتب")}, {"Sinf", 8}, {"Istidlali", 379}, {"N_silk", clerks}});
    const int drivers = append(*corps, {{"Silk", text("العمال المهنيون")}});
    const int transport = append(*branches, {{"Choba", text("النقل")}, {"N_sl", drivers}});
    const int driverCorps = append(*branchCorps, {{"Silk", text("سائقو السيارات")}, {"N_cho", transport}});
    append(*grades, {{"Rotba", text("سائق سيارة")}, {"Sinf", 5}, {"Istidlali", 288}, {"N_silk", driverCorps}});

    auto workers = openTable(folder, "emp.db");
    auto orders = openTable(folder, "ordre_mission.DB");
    // Workers hold their grade, corps and branch as copies of the classification's texts, not as
    // keys; only the orders link back, by the worker's key in Num_emplo.
    auto worker = [&](const char *name, const char *surname, const char *grade, int category, int index,
                      const char *corpsName, const char *branch, const char *branchCorpsName) {
        return append(*workers, {{"Nom_prenom", text(name)}, {"Prenom", text(surname)}, {"Rotba", text(grade)},
                                 {"Sinf", category}, {"Istidlali", index}, {"Silk", text(corpsName)},
                                 {"Cho3ba", text(branch)}, {"Silk_cho", text(branchCorpsName)},
                                 {"Model", text("عقد غير محدد المدة بالتوقيت الكامل")}});
    };
    const int first = worker("محمد", "بن علي", "متصرف رئيسي", 14, 621, "الأسلاك المشتركة", "الادارة العامة", "المتصرفون");
    const int second = worker("فاطمة", "زروقي", "كاتب", 8, 379, "الأسلاك المشتركة", "الادارة العامة",
                              "الأعوان الاداريون");
    const int third = worker("عبد القادر", "حمدي", "سائق سيارة", 5, 288, "العمال المهنيون", "النقل", "سائقو السيارات");
    // The worker of category 14 gets the group2 rates and the other two group1; five orders in
    // all, three of them for the first worker.
    appendOrder(*orders, first, "جانفي", "اجتماع تنسيقي بالولاية", "الأغواط", "الجزائر", QDate(2026, 1, 12), 2, 4, 2,
                1200, group2);
    appendOrder(*orders, first, "جانفي", "ملتقى تكويني", "الأغواط", "وهران", QDate(2026, 1, 25), 1, 3, 1, 0, group2);
    appendOrder(*orders, first, "فيفري", "تسليم ملفات الميزانية", "الأغواط", "الجلفة", QDate(2026, 2, 3), 0, 2, 0, 500,
                group2);
    appendOrder(*orders, second, "جانفي", "ايداع البريد الاداري", "الأغواط", "آفلو", QDate(2026, 1, 14), 0, 1, 0, 0,
                group1);
    appendOrder(*orders, third, "مارس", "نقل الوفد الرسمي", "الأغواط", "غرداية", QDate(2026, 3, 9), 1, 3, 1, 0, group1);
}

namespace {

// The size of a text field, as the data folder declares it.
int sizeOf(const char *file, const char *field)
{
    for (const TableSchema::FieldSpec &f : findTable(QString::fromLatin1(file))->fields)
        if (qstrcmp(f.name, field) == 0)
            return f.size;
    return 0;
}

void set(TTable &table, const char *field, const QString &text)
{
    table.FieldByName(QString::fromLatin1(field))->setAsString(text);
}

void set(TTable &table, const char *field, double value)
{
    table.FieldByName(QString::fromLatin1(field))->setAsFloat(value);
}

// Each text field as long as its file allows.
void fillLongest(TTable &table, const char *file, std::initializer_list<const char *> fields)
{
    for (const char *field : fields)
        set(table, field, longestWords(sizeOf(file, field)));
}

} // namespace

// Cycles through the vocabulary, adding a word and a space until the text is at least length long,
// then cuts it to exactly length characters; a length of 0, which sizeOf gives for an unknown
// field, yields an empty string.
QString longestWords(int length)
{
    static const QStringList vocabulary = QString::fromUtf8(
        "المديرية الولائية للأشغال العمومية والتجهيز والري لولاية الجزائر مصلحة الإدارة المحلية "
        "والمالية بلدية سيدي عبد الرحمن الأغواط الجلفة محمد الأمين الصالح متصرف رئيسي مراقبة")
                                              .split(u' ');
    QString text;
    for (qsizetype i = 0; text.size() < length; ++i)
        text += vocabulary[i % vocabulary.size()] + u' ';
    text.truncate(length);
    // A cut that lands right after a word, for instance at the first word's length plus one,
    // leaves a space as the last character.
    if (!text.isEmpty() && text.back() == u' ')
        text.back() = QChar(0x0629); // a word's last letter, not a blank
    return text;
}

void writeLongestValues(const QString &folder, const QString &month)
{
    auto settings = openTable(folder, "soci.db");
    // An empty table gets a new record; otherwise the record the table stands on after opening is
    // edited, so a rerun adds no second settings record.
    if (settings->IsEmpty())
        settings->Append();
    else
        settings->Edit();
    fillLongest(*settings, "soci.db", {"Nom_socite", "Commune", "Dayra", "Wellaya"});
    for (const char *field : {"ANNE", "Bab", "Babf", "Bound"})
        set(*settings, field, QStringLiteral("2024").left(sizeOf("soci.db", field)));
    for (const char *field : {"A_b", "A_b1", "C_d", "C_d1"})
        set(*settings, field, 99999.99);
    set(*settings, "C", 10.0);
    settings->Post();

    auto workers = openTable(folder, "emp.db");
    workers->Append();
    fillLongest(*workers, "emp.db", {"Nom_prenom", "Prenom", "Rotba"});
    set(*workers, "Sinf", 17.0);
    set(*workers, "Istidlali", 1234.0);
    workers->Post();

    auto orders = openTable(folder, "ordre_mission.DB");
    orders->Append();
    set(*orders, "Num_emplo", workers->FieldByName(QStringLiteral("Num"))->AsFloat());
    set(*orders, "Moin", (month + QStringLiteral(" 2024")).left(sizeOf("ordre_mission.DB", "Moin")));
    fillLongest(*orders, "ordre_mission.DB", {"Mawdou_mission", "Dahab", "Wosol", "Wassila_nakle"});
    orders->FieldByName(QStringLiteral("Date_d_allez"))->setAsDateTime(QDate(2024, 12, 28).startOfDay());
    orders->FieldByName(QStringLiteral("Date_d_router"))->setAsDateTime(QDate(2024, 12, 31).startOfDay());
    for (const char *field : {"Saa_d_allez", "Saa_d_router"})
        set(*orders, field, QStringLiteral("23:59"));
    for (const char *field : {"Adad_wajabet", "Adad_mabit"})
        set(*orders, field, 999.5);
    // kLongestWordsTotal is an integer, so this divides as integers: 338,338,338 / 3 is exactly
    // 112,779,446.
    const double third = kLongestWordsTotal / 3;
    for (const char *field : {"Tot_akl", "Tot_iwa", "Tot_tran"})
        set(*orders, field, third);
    set(*orders, "Total", 3 * third);
    orders->Post();
}

} // namespace DataFolder
