// The fixed texts of the two reports, byte for byte as the forms print them.
// Copied byte for byte; do not retype: tatweel counts matter.
#include "application/reports/ReportTexts.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace ReportTexts {

// Looks a statement label's caption up by the label's object name, so the key must match the name
// the layout gives the item exactly, case included. Names with no entry, such as QRLabel59,
// QRLabel60 and QRLabel62, which the preview sets itself, come back as an empty string.
QString statementCaption(const QString &component)
{
    // The table is built on the first call only; a function-local static is initialised once even
    // with concurrent callers. QRLabel24 and QRLabel30 carry the same text under separate keys, so
    // changing one caption leaves the other as it is. Dotted runs and runs of spaces print as they
    // stand, so changing their length changes how wide the printed line is.
    static const QHash<QString, QString> captions = {
        {u"QRLabel1"_s, u"الجمهورية الجزائرية الديمقراطية الشعبية"_s},
        {u"QRLabel2"_s, u"ولايــــــــــــــــة :"_s},
        {u"QRLabel4"_s, u"بلديـــــــــــــــــة :"_s},
        {u"QRLabel5"_s, u"رقم : ..............................................."_s},
        {u"QRLabel6"_s, u"ميزانيـــة التسييــــر لسنــــة :"_s},
        {u"QRLabel7"_s, u"الباب :"_s},
        {u"QRLabel8"_s, u"الباب الفرعي : "_s},
        {u"QRLabel9"_s, u"المادة :"_s},
        {u"QRLabel10"_s, u"السيـــد :"_s},
        {u"QRLabel12"_s, u"الرقم الاستدلالي أو الأجر القاعدي :"_s},
        {u"QRLabel13"_s, u"المقر الاداري : "_s},
        {u"QRLabel14"_s, u"الرتبــة / الصنف:"_s},
        {u"QRLabel15"_s, u"شهر :"_s},
        {u"QRLabel16"_s, u"الوظيفة :"_s},
        {u"QRLabel17"_s, u"المجموعة : /"_s},
        {u"QRLabel19"_s, u"نقل عمومي"_s},
        {u"QRLabel20"_s, u"و ........ / ........                                                           % على سعر ....... / ...... بسبب ........."_s},
        {u"QRLabel21"_s, u"أصرح باستفادتي لتخفيض : .................../................                % على سعر : ............./............ "_s},
        {u"QRLabel22"_s, u"أصرح بعدم استفادتي بأي امتياز شخصي لأي سبب كان لوسائل النقل العمومي 1"_s},
        {u"QRLabel23"_s, u"الحدود الاقليمية المبينة بمقرر : ولاية : .......................... خارج الولاية :............................... "_s},
        {u"QRLabel24"_s, u"تاريخ مقرر الترخيص : .........................................................../...................................."_s},
        {u"QRLabel25"_s, u"سيــــــــــارة"_s},
        {u"QRLabel26"_s, u"سيارة شخصية"_s},
        {u"QRLabel27"_s, u"دراجة نارية ودراجة بمحرك دراجة"_s},
        {u"QRLabel28"_s, u"القيمة الجبائية القاعدية التي على أساسها يتم تحديد المجموع : ................................................."_s},
        {u"QRLabel29"_s, u"القوة الحقيقية للسيارة : ................................................................................................"_s},
        {u"QRLabel30"_s, u"تاريخ مقرر الترخيص : .........................................................../...................................."_s},
        {u"QRLabel31"_s, u"عدد الكيلومترات المسموح للعون قطعها خلال سنة : ............................................................."_s},
        {u"QRLabel32"_s, u"عدد الكيلومترات المقطوعة منذ بداية السنة : ................................................/....................."_s},
        {u"QRLabel33"_s, u"اشطب العبارات غير اللائقة"_s},
        {u"QRLabel34"_s, u"تلخيـــــــــــــــص"_s},
        {u"QRLabel35"_s, u"النقل العمومي :"_s},
        {u"QRLabel36"_s, u"السكة الحديدية : ......................"_s},
        {u"QRLabel37"_s, u"حافلـــــــــــــــة : ......................"_s},
        {u"QRLabel38"_s, u"تعويض الكيلومترات :"_s},
        {u"QRLabel39"_s, u"سيارة 10.000 كلم الأولى .............../................ كلم في ............................ = ...................................."_s},
        {u"QRLabel40"_s, u"بعد 10.000 كلم الأولى.................../................... كلم في .................../.................... = ....................."_s},
        {u"QRLabel41"_s, u"دراجة نارية : ..................../........................ كلم في ..................../ .....................=.........................."_s},
        {u"QRLabel42"_s, u"دراجة : .............................. / ......................... كلم في : .................../.................. = ...................."_s},
        {u"QRLabel43"_s, u"التعويضات اليومية :"_s},
        {u"QRLabel44"_s, u"الأكـل"_s},
        {u"QRLabel45"_s, u"النـوم"_s},
        {u"QRLabel46"_s, u"المجمـــــــــــــــــــــــــــــوع"_s},
        {u"QRLabel47"_s, u"المجموع العام مصاريف النقل + التعويضات اليومية"_s},
        {u"QRLabel48"_s, u"النقــل"_s},
        {u"QRLabel49"_s, u"أنا الممضي أسفله صاحب هذا الكشف أشهد بصحة التلخيص وأطلب تسوية حساب قيمته"_s},
        {u"QRLabel50"_s, u" في:.............................."_s},
        {u"QRLabel51"_s, u"الإمضــــــــــــــــــــــــــــــــــــــــــاء"_s},
        {u"QRLabel52"_s, u"حقق في صحته من طرف : ........................................................................."_s},
        {u"QRLabel53"_s, u"شهد وحقق مبلغ الكشف بمبلغ : ..................................................................."_s},
        {u"QRLabel54"_s, u"والآمر بالصرف :....................................................................................."_s},
        {u"QRLabel55"_s, u"بحوالة رقم : .........................................................................................."_s},
        {u"QRLabel56"_s, u"يملأ بالحروف"_s},
        {u"QRLabel57"_s, u"الرئيس الاداري المباشر للمعني بالأمر"_s},
        {u"QRLabel63"_s, u"دائـــــــــــــــرة  :"_s},
    };
    // QHash::value returns an empty, default-constructed QString for an unknown key without
    // inserting it, so a misspelt name prints a blank label and raises no error.
    return captions.value(component);
}

// Returns the expression text for a statement total by the expression's object name; an unknown
// name gives an empty expression.
QString statementExpression(const QString &component)
{
    // Counts (QRExpr1, QRExpr2) use the mask with no decimals, money amounts the mask with two.
    // Each SUM runs over the orders view named table1, and the grand totals add three separate
    // sums: with Tot_akl summing to 1200.00, Tot_iwa to 800.00 and Tot_tran to 40.00 the sum is
    // 2040.00. Several names share one text so that each placed item has its own key; the spaces
    // inside QRExpr4 and QRExpr6 are kept as they are.
    static const QHash<QString, QString> expressions = {
        {u"QRExpr1"_s, u"FormatNumeric('##,###,##0', SUM(table1.Adad_wajabet))"_s},
        {u"QRExpr2"_s, u"FormatNumeric('##,###,##0', SUM(table1.Adad_mabit))"_s},
        {u"QRExpr3"_s, u"FormatNumeric('##,###,##0.00', SUM(table1.Tot_akl))"_s},
        {u"QRExpr4"_s, u"FormatNumeric('##,###,##0.00', SUM(table1.Tot_iwa) )"_s},
        {u"QRExpr7"_s, u"FormatNumeric('##,###,##0.00', (SUM(table1.Tot_akl) + SUM(table1.Tot_iwa) + SUM(table1.Tot_tran)))"_s},
        {u"QRExpr9"_s, u"FormatNumeric('##,###,##0.00', SUM(table1.Tot_tran))"_s},
        {u"QRExpr5"_s, u"FormatNumeric('##,###,##0.00', SUM(table1.Tot_akl))"_s}, // as QRExpr3
        {u"QRExpr6"_s, u"FormatNumeric('##,###,##0.00', SUM(table1.Tot_iwa) )"_s}, // as QRExpr4
        {u"QRExpr8"_s, u"FormatNumeric('##,###,##0.00', (SUM(table1.Tot_akl) + SUM(table1.Tot_iwa) + SUM(table1.Tot_tran)))"_s}, // as QRExpr7
        {u"QRExpr10"_s, u"FormatNumeric('##,###,##0.00', SUM(table1.Tot_tran))"_s}, // as QRExpr9
        {u"QRExpr11"_s, u"FormatNumeric('##,###,##0.00', (SUM(table1.Tot_akl) + SUM(table1.Tot_iwa) + SUM(table1.Tot_tran)))"_s}, // as QRExpr7
        {u"QRExpr12"_s, u"FormatNumeric('##,###,##0.00', (SUM(table1.Tot_akl) + SUM(table1.Tot_iwa) + SUM(table1.Tot_tran)))"_s}, // as QRExpr7
    };
    return expressions.value(component);
}

// Returns the title of a month-table column numbered 1 to 15, column 1 being the rightmost on the
// page; column 12 reads titles[11], the title printed above QRExpr2's total.
QString monthTableColumnTitle(int column)
{
    // The third and fourth entries are the same text, one over each of columns 3 and 4.
    static const QString titles[15] = {
        u"سبب التنقلات"_s,
        u"المسافة أشر لنقطة الوقوف"_s,
        u"الذهاب والاياب"_s,
        u"الذهاب والاياب"_s,
        u"وسيلة النقل"_s,
        u"السكة الحديدية"_s,
        u"حافلة"_s,
        u"سفينة أو طائرة"_s,
        u"سيارة أجرة"_s,
        u"دراجة نارية"_s,
        u"دراجة بمحرك"_s,
        u"وجبة"_s,
        u"المرقد"_s,
        u"خاص بـ ...."_s,
        u"ملاحظات"_s,
    };
    // Any number outside 1 to 15, zero and negatives included, returns an empty string instead of
    // reading past the array.
    return column >= 1 && column <= 15 ? titles[column - 1] : QString();
}

QString statementName()
{
    return u"حالة الأمر بالمهمة"_s;
}

QString monthTableName()
{
    return u"المهام والتنقلات"_s;
}

// The dots print as part of the caption across the merged cell of columns 1 to 4 in the totals
// row, so their count decides how far the line reaches in that cell.
QString monthTableTotalCaption()
{
    return u"المجموع : .................................................................."_s;
}

// Looks up the month table's two totals by object name. These keys reuse the statement's names for
// other sums: here QRExpr1 adds Adad_mabit and QRExpr2 Adad_wajabet, the reverse of the statement,
// so an expression must come from the table of the report it belongs to.
QString monthTableExpression(const QString &component)
{
    static const QHash<QString, QString> expressions = {
        {u"QRExpr1"_s, u"FormatNumeric('##,###,##0', SUM(table1.Adad_mabit))"_s},
        {u"QRExpr2"_s, u"FormatNumeric('##,###,##0', SUM(table1.Adad_wajabet))"_s},
    };
    // Any other name, QRExpr3 to QRExpr12 of the statement included, yields an empty expression.
    return expressions.value(component);
}

} // namespace ReportTexts
