// The main window's handlers: the clock, panel switching, emptying the mission orders,
// the launchers, the appearance track bars and ending the program.
#include "application/Unit1.h"

#include "app/Application.h"
#include "application/Unit10.h"
#include "application/Unit2.h"
#include "application/Unit4.h"
#include "application/Unit7.h"
#include "application/Unit8.h"
#include "controls/Label.h"
#include "controls/Timer.h"
#include "data/TTable.h"
#include "regional/DateTimeFormat.h"
#include "skin/TsBitBtn.h"
#include "skin/TsComboBox.h"
#include "skin/TsLabel.h"
#include "skin/TsPanel.h"
#include "skin/TsSkinManager.h"
#include "skin/TsSpeedButton.h"
#include "skin/TsTrackBar.h"

TForm1 *Form1 = nullptr;

TForm1::~TForm1() = default;

void TForm1::bindHandlers()
{
    Application->bind(Timer1, &TTimer::OnTimer, this, &TForm1::Timer1Timer);
    Application->bind(sSpeedButton2, &QAbstractButton::clicked, this, &TForm1::sSpeedButton2Click);
    Application->bind(sSpeedButton8, &QAbstractButton::clicked, this, &TForm1::sSpeedButton8Click);
    Application->bind(sSpeedButton1, &QAbstractButton::clicked, this, &TForm1::sSpeedButton1Click);
    Application->bind(sSpeedButton10, &QAbstractButton::clicked, this, &TForm1::sSpeedButton10Click);
    Application->bind(sSpeedButton4, &QAbstractButton::clicked, this, &TForm1::sSpeedButton4Click);
    Application->bind(sSpeedButton5, &QAbstractButton::clicked, this, &TForm1::sSpeedButton5Click);
    Application->bind(sSpeedButton3, &QAbstractButton::clicked, this, &TForm1::sSpeedButton3Click);
    Application->bind(sSpeedButton9, &QAbstractButton::clicked, this, &TForm1::sSpeedButton9Click);
    Application->bind(sSpeedButton6, &QAbstractButton::clicked, this, &TForm1::sSpeedButton6Click);
    Application->bind(sTrackBar1, &TsTrackBar::OnChange, this, &TForm1::sTrackBar1Change);
    Application->bind(sTrackBar2, &TsTrackBar::OnChange, this, &TForm1::sTrackBar2Change);
    Application->bind(sBitBtn32, &QAbstractButton::clicked, this, &TForm1::sBitBtn32Click);
    // The close handler is a callback handing the action back, not a signal, so bind cannot
    // take it: the guard that bind applies is applied here.
    OnClose = [this](TCloseAction &action) { ErrorGuard::run([&] { FormClose(this, action); }); };
    bindWorkersHandlers();
    bindExpensesHandlers();
}

void TForm1::Timer1Timer(QObject *)
{
    Label19->setCaption(Regional::formatDateTime(QStringLiteral("hh:mm:ss"), Now()));
    Label16->setCaption(Regional::formatDateTime(QStringLiteral("dddd dd mmmm yyyy"), Now()));
}

// The content area's panels. sPanel21: home panel; sPanel11: expenses panel; sPanel3:
// workers panel.
void TForm1::sSpeedButton2Click(QObject *)
{
    sPanel21->setVisible(true);
    sPanel11->setVisible(false);
    sPanel3->setVisible(false);
}

void TForm1::sSpeedButton8Click(QObject *)
{
    sPanel21->setVisible(false);
    sPanel11->setVisible(false);
    sPanel3->setVisible(true);
}

void TForm1::sSpeedButton1Click(QObject *)
{
    sPanel11->setVisible(true);
    sPanel21->setVisible(false);
    sPanel3->setVisible(false);
}

// Empties the mission orders of every worker, asked for while the list shows an order.
// The workers and the orders close around the emptying and open again whatever happens,
// on the first worker.
void TForm1::sSpeedButton10Click(QObject *)
{
    if (Table3->IsEmpty())
        throw Exception(QStringLiteral("لا توجد بينات لتفريغها"));
    if (MessageDlg(QStringLiteral("تأكيد تفريغ البيانات"), mtConfirmation, mbYesNo) == mrYes) {
        // An order being entered goes with the others: closing the workers would make
        // the orders follow them, which stores a pending order.
        Table3->Cancel();
        Table2->Close();
        Table3->Close();
        try {
            Table3->EmptyTable();
        } catch (...) {
            Table2->Open();
            Table3->Open();
            throw;
        }
    }
    Table2->Open();
    Table3->Open();
}

void TForm1::sSpeedButton4Click(QObject *)
{
    Form7->sComboBox3->setText(Table1ANNE->AsString());
    Form7->ShowModal();
}

void TForm1::sSpeedButton5Click(QObject *) { Form2->ShowModal(); }

void TForm1::sSpeedButton3Click(QObject *) { Form8->ShowModal(); }

void TForm1::sSpeedButton9Click(QObject *) { Form10->ShowModal(); }

void TForm1::sSpeedButton6Click(QObject *) { Form4->ShowModal(); }

void TForm1::sTrackBar1Change(QObject *)
{
    sLabel1->setCaption(QString::number(sTrackBar1->Position()));
    sSkinManager1->setHueOffset(sTrackBar1->Position());
    sSkinManager1->UpdateSkin();
}

void TForm1::sTrackBar2Change(QObject *)
{
    sLabel2->setCaption(QString::number(sTrackBar2->Position()));
    sSkinManager1->setSaturation(sTrackBar2->Position());
    sSkinManager1->UpdateSkin();
}

void TForm1::sBitBtn32Click(QObject *) { Application->Terminate(); }

void TForm1::FormClose(QObject *, TCloseAction &) { Application->Terminate(); }
