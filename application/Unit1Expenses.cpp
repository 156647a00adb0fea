// The expenses panel's handlers: add, modify and delete an order, the month filter,
// cancel, OK with the expense computation, the means of transport, the reduction box and
// the statement preview.
#include "application/Unit1.h"

#include "app/Application.h"
#include "application/Colours.h"
#include "application/ExpenseComputation.h"
#include "application/OrderLists.h"
#include "application/PreviewInTurn.h"
#include "application/ReportJobs.h"
#include "application/StatementAmount.h"
#include "application/Unit5.h"
#include "application/Unit6.h"
#include "application/WorkerOrders.h"
#include "application/reports/ReportTexts.h"
#include "controls/CheckBox.h"
#include "controls/DateTimePicker.h"
#include "controls/Edit.h"
#include "controls/Label.h"
#include "data/TTable.h"
#include "dbcontrols/TDBEdit.h"
#include "skin/TsBitBtn.h"
#include "skin/TsComboBox.h"
#include "skin/TsPanel.h"

#include <QSignalBlocker>

void TForm1::bindExpensesHandlers()
{
    Application->bind(sBitBtn7, &QAbstractButton::clicked, this, &TForm1::sBitBtn7Click);
    Application->bind(sBitBtn10, &QAbstractButton::clicked, this, &TForm1::sBitBtn10Click);
    Application->bind(sBitBtn12, &QAbstractButton::clicked, this, &TForm1::sBitBtn12Click);
    Application->bind(sComboBox3, &TsComboBox::OnChange, this, &TForm1::sComboBox3Change);
    Application->bind(sBitBtn17, &QAbstractButton::clicked, this, &TForm1::sBitBtn17Click);
    Application->bind(sBitBtn16, &QAbstractButton::clicked, this, &TForm1::sBitBtn16Click);
    Application->bind(sComboBox1, &TsComboBox::OnChange, this, &TForm1::sComboBox1Change);
    Application->bind(sComboBox2, &TsComboBox::OnChange, this, &TForm1::sComboBox1Change);
    Application->bind(CheckBox1, &TCheckBox::OnClick, this, &TForm1::CheckBox1Click);
    Application->bind(sBitBtn19, &QAbstractButton::clicked, this, &TForm1::sBitBtn19Click);
}

// Add: a new order of the current worker; the month, the means, the dates and the
// reduction box keep what they last held.
void TForm1::sBitBtn7Click(QObject *)
{
    Table3->Append();
    const bool ticked = CheckBox1->Checked();
    DBEdit10->setVisible(ticked);
    Label15->setVisible(ticked);
    sPanel18->setVisible(true);
    sPanel15->setVisible(false);
}

// Modify: the reduction box follows the order's percent; nothing else is loaded.
void TForm1::sBitBtn10Click(QObject *)
{
    Table3->Edit();
    {
        // The box's handler runs here, inside Modify, so that its error stops Modify.
        const QSignalBlocker quiet(CheckBox1);
        CheckBox1->setChecked(Table3TAKHFID->AsFloat() > 0.0);
    }
    // Once, whether or not the tick changed: the percent entry shown, or hidden with the
    // percent set to 0.
    CheckBox1Click(CheckBox1);
    sPanel18->setVisible(true);
    sPanel15->setVisible(false);
}

void TForm1::sBitBtn12Click(QObject *)
{
    if (Table3->IsEmpty())
        throw Exception(QStringLiteral("لا يوجد تعيين للحذف"));
    if (MessageDlg(QStringLiteral("تأكيد الحذف"), mtConfirmation, mbYesNo) == mrYes)
        Table3->Delete();
}

// The list keeps the orders whose month begins with the typed text; no text, no filter.
void TForm1::sComboBox3Change(QObject *)
{
    const QString text = sComboBox3->Text();
    if (!text.isEmpty()) {
        Table3->setFilter(QStringLiteral("Moin='") + text + QStringLiteral("*'"));
        Table3->setFiltered(true);
    } else {
        Table3->setFiltered(false);
    }
}

void TForm1::sBitBtn17Click(QObject *)
{
    Table3->Edit();
    // The amount entry closes; the administrative car costs the order no transport.
    DBEdit3->setVisible(false);
    if (sComboBox1->Text() == OrderLists::AdministrativeCar)
        Table3Tot_tran->setAsCurrency(Money());
    Table3Moin->setAsString(sComboBox2->Text());
    Table3Date_d_allez->setAsDateTime(DateTimePicker1->DateTime());
    Table3Date_d_router->setAsDateTime(DateTimePicker2->DateTime());
    Table3Wassila_nakle->setAsString(sComboBox1->Text());

    using namespace ExpenseComputation;
    const bool firstGroup = rateGroup(Table2Sinf->AsInteger(), Table1C->AsInteger()) == 1;
    const Money mealRate = firstGroup ? Table1A_b->AsCurrency() : Table1C_d->AsCurrency();
    const Money lodgingRate = firstGroup ? Table1A_b1->AsCurrency() : Table1C_d1->AsCurrency();
    Table3Tot_akl->setAsCurrency(amount(Table3Adad_wajabet->AsInteger(), mealRate, Table3TAKHFID->AsInteger()));
    Table3Tot_iwa->setAsCurrency(amount(Table3Adad_mabit->AsInteger(), lodgingRate, Table3TAKHFID->AsInteger()));
    Table3Total->setAsCurrency(
        total(Table3Tot_tran->AsCurrency(), Table3Tot_iwa->AsCurrency(), Table3Tot_akl->AsCurrency()));

    Table3->Post();
    sPanel18->setVisible(false);
    sPanel15->setVisible(true);
}

void TForm1::sBitBtn16Click(QObject *)
{
    Table3->Cancel();
    sPanel18->setVisible(false);
    sPanel15->setVisible(true);
}

// Bound to both the transport combo and the entry month combo: the means decides
// whether the operator types a transport amount.
void TForm1::sComboBox1Change(QObject *)
{
    const QString means = sComboBox1->Text();
    const bool noAmount = means == OrderLists::AdministrativeCar || means == OrderLists::Ambulance;
    DBEdit3->setVisible(!noAmount);
    Label5->setVisible(!noAmount);
}

void TForm1::CheckBox1Click(QObject *)
{
    if (CheckBox1->Checked()) {
        DBEdit10->setVisible(true);
        Label15->setVisible(true);
    } else {
        DBEdit10->setVisible(false);
        Label15->setVisible(false);
        Table3TAKHFID->setAsInteger(0);
    }
}

// The statement preview: both reports restricted to the typed month of the current worker,
// the worker's rate group on the statement, the month's total in words; then the statement
// and, once its window closes, the month's mission table.
void TForm1::sBitBtn19Click(QObject *)
{
    Table3->Open();
    Table3->First();
    for (TQRExpr *amount : amountExpressions(*Form6))
        amount->Font.Color = Colours::clWhite;
    const QString month = sComboBox3->Text();
    if (month.isEmpty())
        throw Exception(QStringLiteral("حدد الشهر لمعاينة حالة الأمر بالمهمة"));
    const QString filter = QStringLiteral("Moin='") + month + QStringLiteral("*'");
    for (TTable *orders : {Form5->Table1, Form6->Table1}) {
        orders->setFilter(filter);
        orders->setFiltered(true);
    }
    nameJobs(*Form6->QuickRep1, ReportTexts::statementName(), month, *Table2Nom_prenom, *Table2Prenom);
    nameJobs(*Form5->QuickRep1, ReportTexts::monthTableName(), month, *Table2Nom_prenom, *Table2Prenom);

    const int group = ExpenseComputation::rateGroup(Table2Sinf->AsInteger(), Table1C->AsInteger());
    Form6->QRLabel59->Caption = (group == 1 ? Table1A_b : Table1C_d)->AsString();
    Form6->QRLabel60->Caption = (group == 1 ? Table1A_b1 : Table1C_d1)->AsString();
    for (TQRExpr *amount : rateGroupExpressions(*Form6, group))
        amount->Font.Color = Colours::clBlack;

    // The statement's orders, whatever month the list shows.
    const Money total = WorkerOrders::admittedTotal(*Table3, *Table3Total, filter);
    Edit2013->setText(StatementAmount::text(total));
    Form6->QRLabel62->Caption = StatementAmount::line(total);
    previewInTurn({Form6->QuickRep1, Form5->QuickRep1});
}
