// The establishment and accounting settings dialogs, driven from the ribbon: what their
// OK and cancel store, the year combo, an empty establishment file, the data layer's
// refusals, closing by the title bar, focus and places.
#include "tests/application/ProgramFixture.h"

#include "application/Unit1.h"
#include "application/Unit10.h"
#include "application/Unit2.h"
#include "application/Unit7.h"
#include "application/Unit9.h"
#include "data/TTable.h"
#include "dbcontrols/TDBEdit.h"
#include "dbcontrols/TDBText.h"
#include "regional/Regional.h"
#include "skin/TsBitBtn.h"
#include "skin/TsComboBox.h"
#include "skin/TsPageControl.h"
#include "skin/TsSpeedButton.h"
#include "tests/support/Typing.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

const QString Record = QStringLiteral("SELECT * FROM records");

class SettingsDialogsTest : public ProgramFixture
{
protected:
    void establishment(const std::function<void()> &whileShown)
    {
        whileModal(Form1->sSpeedButton5, Form2, whileShown);
    }
    void accounting(const std::function<void()> &whileShown)
    {
        whileModal(Form1->sSpeedButton4, Form7, whileShown);
    }

    static QString focusedName()
    {
        const QWidget *focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString();
    }

    QString stored(const char *field) const
    {
        return querySql("soci.db", QStringLiteral("SELECT quote(%1) FROM records").arg(QString::fromLatin1(field)))
            .value(0);
    }

    // The establishment's name as the main window shows it, on the information page.
    static QString establishmentShown()
    {
        Form1->sPageControl1->setActivePage(Form1->sTabSheet4);
        return Form1->DBText1->text();
    }
};

TEST_F(SettingsDialogsTest, EstablishmentOkStoresWhatWasTypedAndTheMainWindowShowsIt)
{
    startLoggedIn();
    establishment([] {
        retype(Form2->DBEdit1, QStringLiteral("مديرية النقل"));
        retype(Form2->DBEdit4, QStringLiteral("الجلفة"));
        press(Form2->sBitBtn32);
    });
    EXPECT_EQ(stored("Nom_socite"), QStringLiteral("'مديرية النقل'"));
    EXPECT_EQ(stored("Wellaya"), QStringLiteral("'الجلفة'"));
    EXPECT_EQ(stored("Commune"), QStringLiteral("'الأغواط'"));
    EXPECT_EQ(Form1->Table1->State(), dsBrowse);
    EXPECT_EQ(establishmentShown(), QStringLiteral("مديرية النقل"));
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

// Both OKs put the record into edit mode and post it: without a change it stays as it was,
// the year included (the launcher put the stored year into the combo).
TEST_F(SettingsDialogsTest, OkWithoutAChangeStoresTheRecordUnchanged)
{
    startLoggedIn();
    const QStringList before = querySql("soci.db", Record);
    establishment([] { press(Form2->sBitBtn32); });
    EXPECT_EQ(querySql("soci.db", Record), before);
    accounting([] {
        EXPECT_EQ(Form7->sComboBox3->Text(), QStringLiteral("2026"));
        press(Form7->sBitBtn32);
    });
    EXPECT_EQ(querySql("soci.db", Record), before);
    EXPECT_EQ(Form1->Table1->State(), dsBrowse);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

struct YearCase
{
    const char *typed;
    const char *shown;  // the combo's text once typed: completed from the list when it can be
    const char *stored; // quoted as sqlite3 does; NULL for a blank year
};

void PrintTo(const YearCase &c, std::ostream *os)
{
    *os << '"' << c.typed << '"';
}

class YearTest : public SettingsDialogsTest, public ::testing::WithParamInterface<YearCase>
{
};

TEST_P(YearTest, TheOkStoresTheFirstFourCharactersOfTheYearsText)
{
    const YearCase &c = GetParam();
    startLoggedIn();
    accounting([&] {
        retype(Form7->sComboBox3, QString::fromLatin1(c.typed));
        EXPECT_EQ(Form7->sComboBox3->Text(), QString::fromLatin1(c.shown));
        press(Form7->sBitBtn32);
    });
    EXPECT_EQ(stored("ANNE"), QString::fromLatin1(c.stored));
    EXPECT_EQ(Form1->DBText5->text(),
              QString::fromLatin1(c.stored).remove(u'\'').remove(QStringLiteral("NULL")));
}

INSTANTIATE_TEST_SUITE_P(Cases, YearTest,
                         ::testing::Values(YearCase{"203", "2030", "'2030'"}, // the first entry beginning so
                                           YearCase{"202", "2020", "'2020'"},
                                           YearCase{"20251", "20251", "'2025'"},
                                           YearCase{"19", "19", "'19'"}, // no entry: as typed
                                           YearCase{"x1y", "x1y", "'x1y'"}, YearCase{"", "", "NULL"}));

TEST_F(SettingsDialogsTest, CancelAfterPickingAYearKeepsTheStoredYear)
{
    startLoggedIn();
    accounting([] {
        Form7->sComboBox3->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(Form7->sComboBox3, Qt::Key_Down); // the entry after 2026
        EXPECT_EQ(Form7->sComboBox3->Text(), QStringLiteral("2027"));
        press(Form7->sBitBtn2);
    });
    EXPECT_EQ(stored("ANNE"), QStringLiteral("'2026'"));
    EXPECT_EQ(Form7->sComboBox3->Text(), QStringLiteral("2027")); // until the launcher writes it again
    accounting([] { EXPECT_EQ(Form7->sComboBox3->Text(), QStringLiteral("2026")); });
}

// Before the launcher first writes into it the combo shows 2014, among 17 sorted years.
TEST_F(SettingsDialogsTest, TheYearComboHoldsTheYears2014To2030)
{
    startProgram();
    QStringList years;
    for (int year = 2014; year <= 2030; ++year)
        years << QString::number(year);
    EXPECT_EQ(Form7->sComboBox3->Items(), years);
    EXPECT_EQ(Form7->sComboBox3->Text(), QStringLiteral("2014"));
    EXPECT_EQ(Form7->sComboBox3->currentIndex(), -1);
    // No year chosen yet, so Down chooses the first one rather than the one after 2014.
    QTest::keyClick(Form7->sComboBox3, Qt::Key_Down);
    EXPECT_EQ(Form7->sComboBox3->Text(), QStringLiteral("2014"));
    EXPECT_EQ(Form7->sComboBox3->currentIndex(), 0);
}

TEST_F(SettingsDialogsTest, WithNoEstablishmentRecordTheFirstOkCreatesIt)
{
    runSql("soci.db", QStringLiteral("DELETE FROM records"));
    startLoggedIn();
    accounting([] {
        EXPECT_EQ(Form7->sComboBox3->Text(), QString()); // no stored year
        retype(Form7->sComboBox3, QStringLiteral("2024"));
        press(Form7->sBitBtn32);
    });
    EXPECT_EQ(querySql("soci.db", QStringLiteral("SELECT count(*) FROM records")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(stored("ANNE"), QStringLiteral("'2024'"));
    EXPECT_EQ(stored("Nom_socite"), QStringLiteral("NULL"));
    EXPECT_EQ(stored("A_b"), QStringLiteral("NULL"));
}

TEST_F(SettingsDialogsTest, WithNoEstablishmentRecordTypingStartsItAndTheOkStoresIt)
{
    runSql("soci.db", QStringLiteral("DELETE FROM records"));
    startLoggedIn();
    establishment([] {
        retype(Form2->DBEdit2, QStringLiteral("آفلو"));
        EXPECT_EQ(Form1->Table1->State(), dsInsert);
        press(Form2->sBitBtn32);
    });
    EXPECT_EQ(querySql("soci.db", QStringLiteral("SELECT count(*) FROM records")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(stored("Commune"), QStringLiteral("'آفلو'"));
    EXPECT_EQ(stored("Nom_socite"), QStringLiteral("NULL"));
}

// A rate that is not a number: the data layer's message, the dialog stays with the change
// pending and the focus in the edit; corrected, the next OK stores it all.
TEST_F(SettingsDialogsTest, ANonNumericRateIsRefusedAndTheDialogStaysWithTheChange)
{
    const Regional::Scoped locale(QLocale(QStringLiteral("ar_DZ")));
    startLoggedIn();
    const QStringList before = querySql("soci.db", Record);
    accounting([&] {
        retype(Form7->DBEdit6, QStringLiteral("12"));
        retype(Form7->DBEdit7, QStringLiteral("5-"));
        press(Form7->sBitBtn32);
        ASSERT_FALSE(boxes->boxes().isEmpty());
        for (const BoxRequest &box : boxes->boxes()) {
            EXPECT_EQ(box.text, QStringLiteral("'5-' is not a valid floating point value for field 'A_b'"));
            EXPECT_EQ(box.icon, BoxIcon::Error);
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(Form7->isVisible());
        EXPECT_EQ(Form1->Table1->State(), dsEdit);
        EXPECT_EQ(focusedName(), QStringLiteral("DBEdit7"));
        EXPECT_EQ(querySql("soci.db", Record), before);

        retype(Form7->DBEdit7, QStringLiteral("262,5"));
        press(Form7->sBitBtn32);
    });
    EXPECT_EQ(stored("A_b"), QStringLiteral("262.5"));
    EXPECT_EQ(stored("B"), QStringLiteral("12.0"));
}

// Another program changed the record meanwhile: the post is refused with the data layer's
// message, the dialog stays with the change; cancel then drops it.
TEST_F(SettingsDialogsTest, APostTheEngineRefusesLeavesTheDialogOpenWithTheChange)
{
    startLoggedIn();
    establishment([&] {
        retype(Form2->DBEdit3, QStringLiteral("عين ماضي"));
        runSql("soci.db", QStringLiteral("UPDATE records SET Commune = 'theirs'"));
        press(Form2->sBitBtn32);
        ASSERT_EQ(boxes->boxes().size(), 1);
        EXPECT_EQ(boxes->last().text, QStringLiteral("Table1: Record changed by another user."));
        QCoreApplication::processEvents();
        EXPECT_TRUE(Form2->isVisible());
        EXPECT_EQ(Form1->Table1->State(), dsEdit);
        EXPECT_EQ(Form2->DBEdit3->text(), QStringLiteral("عين ماضي"));
        press(Form2->sBitBtn2);
    });
    EXPECT_EQ(Form1->Table1->State(), dsBrowse);
    EXPECT_EQ(stored("Commune"), QStringLiteral("'theirs'"));
    EXPECT_EQ(stored("Dayra"), QStringLiteral("'الأغواط'"));
}

// After a cancel the dialog's edits and the main window show the stored values again.
TEST_F(SettingsDialogsTest, CancelDropsTheChangeEverywhere)
{
    startLoggedIn();
    establishment([] {
        retype(Form2->DBEdit1, QStringLiteral("مؤقت"));
        QTest::keyClick(Form2->DBEdit1, Qt::Key_Tab); // written into the field: the main window follows
        EXPECT_EQ(establishmentShown(), QStringLiteral("مؤقت"));
        press(Form2->sBitBtn2);
    });
    EXPECT_EQ(establishmentShown(), QStringLiteral("مديرية الادارة المحلية"));
    EXPECT_EQ(Form2->DBEdit1->text(), QStringLiteral("مديرية الادارة المحلية"));
    EXPECT_EQ(stored("Nom_socite"), QStringLiteral("'مديرية الادارة المحلية'"));
}

// Closing by the title bar runs neither handler: the change stays pending on the record
// and the next OK or cancel, of either dialog, stores or drops it.
TEST_F(SettingsDialogsTest, ClosingByTheTitleBarLeavesTheChangeToTheNextOkOrCancel)
{
    startLoggedIn();
    for (const bool ok : {true, false}) {
        const QString typed = ok ? QStringLiteral("حاسي بحبح") : QStringLiteral("مسعد");
        establishment([&] {
            retype(Form2->DBEdit3, typed);
            Form2->close();
        });
        EXPECT_EQ(Form1->Table1->State(), dsEdit);
        EXPECT_EQ(stored("Dayra"), QStringLiteral("'الأغواط'"));
        accounting([&] { press(ok ? Form7->sBitBtn32 : Form7->sBitBtn2); });
        EXPECT_EQ(stored("Dayra"), ok ? u'\'' + typed + u'\'' : QStringLiteral("'الأغواط'"));
        if (ok) // the stored name stays for the next round
            runSql("soci.db", QStringLiteral("UPDATE records SET Dayra = 'الأغواط'"));
        Form1->Table1->Refresh();
    }
}

struct FocusCase
{
    const char *dialog;
    std::vector<const char *> tabOrder; // the first takes the focus at the first showing
};

void PrintTo(const FocusCase &c, std::ostream *os)
{
    *os << c.dialog;
}

class FocusTest : public SettingsDialogsTest, public ::testing::WithParamInterface<FocusCase>
{
};

// The first control of the tab order takes the focus at the first showing; Tab walks the
// order; the next showing keeps the control that had the focus.
TEST_P(FocusTest, FirstShowingFocusesTheFirstOfTheTabOrder)
{
    const FocusCase &c = GetParam();
    startLoggedIn();
    const bool establishment = std::string(c.dialog) == "Form2";
    TForm *dialog = establishment ? static_cast<TForm *>(Form2) : Form7;
    auto *launcher = establishment ? Form1->sSpeedButton5 : Form1->sSpeedButton4;
    QString last;
    whileModal(launcher, dialog, [&] {
        for (const char *name : c.tabOrder) {
            EXPECT_EQ(focusedName(), QString::fromLatin1(name));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(focusedName(), QString::fromLatin1(c.tabOrder.front()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        last = focusedName();
        dialog->close();
    });
    whileModal(launcher, dialog, [&] { EXPECT_EQ(focusedName(), last); });
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FocusTest,
    ::testing::Values(
        FocusCase{"Form2", {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "sBitBtn32", "sBitBtn2"}},
        FocusCase{"Form7",
                  {"sBitBtn32", "DBEdit5", "DBEdit6", "DBEdit7", "DBEdit8", "DBEdit10", "DBEdit11",
                   "DBEdit12", "DBEdit13", "DBEdit9", "DBEdit14", "DBEdit15", "sBitBtn2", "sComboBox3"}}),
    [](const auto &param) { return std::string(param.param.dialog); });

// The first showing in a run stands centred over the login window (hidden by then); later
// showings keep the place where the dialog was.
TEST_F(SettingsDialogsTest, FirstShowingCentredOverTheLoginLaterWhereItWas)
{
    startLoggedIn();
    const QPoint loginCentre = Form9->geometry().center();
    const struct
    {
        QAbstractButton *launcher;
        TForm *dialog;
    } dialogs[] = {
        {Form1->sSpeedButton5, Form2}, {Form1->sSpeedButton4, Form7}, {Form1->sSpeedButton9, Form10}};
    for (const auto &d : dialogs) {
        QPoint moved;
        whileModal(d.launcher, d.dialog, [&] {
            EXPECT_LE((d.dialog->geometry().center() - loginCentre).manhattanLength(), 1)
                << d.dialog->objectName().toStdString();
            d.dialog->move(d.dialog->pos() + QPoint(40, -30));
            moved = d.dialog->pos();
            d.dialog->close();
        });
        whileModal(d.launcher, d.dialog, [&] { EXPECT_EQ(d.dialog->pos(), moved); });
    }
}

} // namespace
