// The worker dialog: what storing and OK copy into the worker from the classification
// tables and the contract combo, what cancel leaves, a store that the data layer refuses,
// and the dialog closed by its title bar.
#include "tests/application/WorkersFixture.h"

#include "data/TTable.h"
#include "dbcontrols/TDBEdit.h"
#include "skin/TsComboBox.h"
#include "skin/TsPanel.h"
#include "tests/support/Unwritable.h"

#include <QLineEdit>

namespace {

// The demonstration folder's first corps, its first branch, that branch's first corps and
// its first grade, with the grade's category and index number.
const QString FirstPost = QStringLiteral("الأسلاك المشتركة|الادارة العامة|المتصرفون|متصرف|13.0|578.0");

using WorkerDialogTest = WorkersFixture;

TEST_F(WorkerDialogTest, StoringANewWorkerUntouchedGivesTheFirstPostAndTheSlashContract)
{
    open();
    inModalDialog(Form1->sBitBtn13, [&] {
        EXPECT_EQ(Form1->Table2->State(), dsInsert);
        EXPECT_TRUE(Form3->sPanel2->isVisible());
        EXPECT_FALSE(Form3->sPanel20->isVisible());
        // Nothing chosen yet: the pickers are blank, the grade's numbers show.
        EXPECT_TRUE(Form3->DBLookupComboBox1->currentText().isEmpty());
        EXPECT_EQ(Form3->DBEdit15->text(), QStringLiteral("13"));
        EXPECT_EQ(Form3->DBEdit16->text(), QStringLiteral("578"));
        EXPECT_EQ(Form3->sComboBox4->Text(), QStringLiteral("/"));
        EXPECT_EQ(Form3->sComboBox4->currentIndex(), -1);

        typeText(Form3->DBEdit1, QStringLiteral("سعاد"));
        typeText(Form3->DBEdit2, QStringLiteral("مرابط"));
        press(Form3->sBitBtn15);
        EXPECT_EQ(
            workersFile(QStringLiteral("Num, Nom_prenom, Prenom, Calite_poste, ") + PostColumns).value(3),
            QStringLiteral("4|سعاد|مرابط|NULL|") + FirstPost + QStringLiteral("|/"));
        // Still open, on the read-only view of what was stored.
        EXPECT_TRUE(Form3->isShownModal());
        EXPECT_TRUE(Form3->sPanel20->isVisible());
        EXPECT_FALSE(Form3->sPanel2->isVisible());
        EXPECT_EQ(Form3->DBEdit29->text(), QStringLiteral("الأسلاك المشتركة"));
        EXPECT_EQ(Form3->DBEdit32->text(), QStringLiteral("متصرف"));
        EXPECT_EQ(Form3->DBEdit5->text(), QStringLiteral("13"));
        EXPECT_EQ(Form3->DBEdit47->text(), QStringLiteral("/"));
        press(Form3->sBitBtn32);
    });
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_EQ(Form1->Table2->State(), dsBrowse);
    EXPECT_EQ(Form1->Table2->RecordCount(), 4);
    EXPECT_EQ(workersFile(QStringLiteral("Nom_prenom")).size(), 4);
}

TEST_F(WorkerDialogTest, ChoosingOnlyACorpsGivesTheFirstOfEachLevelBelowIt)
{
    open();
    const QString longContract(120, u'x');
    inModalDialog(Form1->sBitBtn13, [&] {
        typeText(Form3->DBEdit1, QStringLiteral("كريم"));
        choose(Form3->DBLookupComboBox1, "العمال المهنيون");
        EXPECT_EQ(Form3->DBLookupComboBox2->count(), 1);
        EXPECT_EQ(Form3->DBEdit15->text(), QStringLiteral("5"));
        EXPECT_EQ(Form3->DBEdit16->text(), QStringLiteral("288"));
        QTest::keyClick(Form3->sComboBox4, Qt::Key_Down);
        QTest::keyClick(Form3->sComboBox4, Qt::Key_Down);
        EXPECT_EQ(Form3->sComboBox4->Text(), QStringLiteral("عقد محدد المدة بالتوقيت الكامل"));
        press(Form3->sBitBtn32);
    });
    EXPECT_EQ(
        workersFile(PostColumns).value(3),
        QStringLiteral(
            "العمال المهنيون|النقل|سائقو السيارات|سائق سيارة|5.0|288.0|عقد محدد المدة بالتوقيت الكامل"));

    // The next worker: a whole chain chosen, and a contract typed longer than the field.
    inModalDialog(Form1->sBitBtn13, [&] {
        typeText(Form3->DBEdit1, QStringLiteral("نادية"));
        choose(Form3->DBLookupComboBox1, "الأسلاك المشتركة");
        choose(Form3->DBLookupComboBox3, "الأعوان الاداريون");
        choose(Form3->DBLookupComboBox4, "كاتب");
        EXPECT_EQ(Form3->DBEdit15->text(), QStringLiteral("8"));
        EXPECT_EQ(Form3->DBEdit16->text(), QStringLiteral("379"));
        Form3->sComboBox4->lineEdit()->selectAll();
        QTest::keyClicks(Form3->sComboBox4->lineEdit(), longContract);
        press(Form3->sBitBtn32);
    });
    EXPECT_EQ(workersFile(PostColumns).value(4),
              QStringLiteral("الأسلاك المشتركة|الادارة العامة|الأعوان الاداريون|كاتب|8.0|379.0|") +
                  longContract.left(100));
}

struct MissingLevelCase
{
    const char *what;
    const char *file; // the classification file that gets a record without children
    const char *sql;
    std::vector<std::pair<int, const char *>> choices; // picker (1 to 4), entry
    const char *stored;                                // the worker's post as the file holds it
};

void PrintTo(const MissingLevelCase &c, std::ostream *os)
{
    *os << c.what;
}

class MissingLevel : public WorkersFixture, public ::testing::WithParamInterface<MissingLevelCase>
{
};

TEST_P(MissingLevel, EmptiesTheWorkersFieldsBelowIt)
{
    const MissingLevelCase &c = GetParam();
    runSql(c.file, QString::fromUtf8(c.sql));
    open();
    inModalDialog(Form1->sBitBtn13, [&] {
        TDBLookupComboBox *pickers[] = {Form3->DBLookupComboBox1, Form3->DBLookupComboBox2,
                                        Form3->DBLookupComboBox3, Form3->DBLookupComboBox4};
        for (const auto &[picker, entry] : c.choices)
            choose(pickers[picker - 1], entry);
        typeText(Form3->DBEdit1, QStringLiteral("سليم"));
        press(Form3->sBitBtn15);
        // The read-only view shows the empty fields empty, not 0.
        EXPECT_TRUE(Form3->DBEdit32->text().isEmpty());
        EXPECT_TRUE(Form3->DBEdit5->text().isEmpty());
        EXPECT_TRUE(Form3->DBEdit26->text().isEmpty());
        press(Form3->sBitBtn32);
    });
    EXPECT_EQ(workersFile(PostColumns).value(3), QString::fromUtf8(c.stored));
    // Where the category is read as a whole number, the empty one counts as 0.
    EXPECT_EQ(Form1->Table2Sinf->AsInteger(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Workers, MissingLevel,
    ::testing::Values(MissingLevelCase{"CorpsWithoutBranches",
                                       "1silk.db",
                                       "INSERT INTO records (Silk) VALUES ('الإدارة المحلية')",
                                       {{1, "الإدارة المحلية"}},
                                       "الإدارة المحلية|NULL|NULL|NULL|NULL|NULL|/"},
                      MissingLevelCase{"BranchCorpsWithoutGrades",
                                       "3slk.DB",
                                       "INSERT INTO records (Silk, N_cho) VALUES ('المهندسون', 1)",
                                       {{1, "الأسلاك المشتركة"}, {3, "المهندسون"}},
                                       "الأسلاك المشتركة|الادارة العامة|المهندسون|NULL|NULL|NULL|/"}),
    [](const auto &param) { return std::string(param.param.what); });

TEST_F(WorkerDialogTest, OkInTheReadOnlyViewAlsoOverwritesThePostAndTheContract)
{
    open();
    const QString before =
        QStringLiteral("عبد القادر|العمال المهنيون|النقل|سائقو السيارات|سائق سيارة|5.0|288.0|"
                       "عقد غير محدد المدة بالتوقيت الكامل");
    ASSERT_EQ(workersFile(QStringLiteral("Nom_prenom, ") + PostColumns).value(2), before);
    clickWorker(2);
    press(Form1->sBitBtn14);
    ASSERT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Form3->sPanel20->isVisible());
    // The read-only view shows the stored post and contract.
    EXPECT_EQ(Form3->DBEdit29->text(), QStringLiteral("العمال المهنيون"));
    EXPECT_EQ(Form3->DBEdit47->text(), QStringLiteral("عقد غير محدد المدة بالتوقيت الكامل"));
    Form3->DBEdit1->end(false);
    typeText(Form3->DBEdit1, QStringLiteral(" ب"));
    press(Form3->sBitBtn32);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_EQ(workersFile(QStringLiteral("Nom_prenom, ") + PostColumns).value(2),
              QStringLiteral("عبد القادر ب|") + FirstPost + QStringLiteral("|/"));
}

TEST_F(WorkerDialogTest, CancelKeepsWhatWasStoredAndDropsTheRest)
{
    open();
    const QStringList before = workersFile(QStringLiteral("*"));
    // During an add, before any store: no new worker.
    inModalDialog(Form1->sBitBtn13, [&] {
        typeText(Form3->DBEdit1, QStringLiteral("سعاد"));
        press(Form3->sBitBtn2);
    });
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_EQ(Form1->Table2->State(), dsBrowse);
    EXPECT_EQ(Form1->Table2->RecordCount(), 3);
    EXPECT_EQ(workersFile(QStringLiteral("*")), before);

    // After a store: what was typed since is dropped, the stored worker stays.
    inModalDialog(Form1->sBitBtn13, [&] {
        typeText(Form3->DBEdit1, QStringLiteral("سعاد"));
        press(Form3->sBitBtn15);
        typeText(Form3->DBEdit1, QStringLiteral("ة"));
        EXPECT_EQ(Form1->Table2->State(), dsEdit);
        press(Form3->sBitBtn2);
    });
    EXPECT_EQ(Form1->Table2->State(), dsBrowse);
    EXPECT_EQ(workersFile(QStringLiteral("Nom_prenom, ") + PostColumns).value(3),
              QStringLiteral("سعاد|") + FirstPost + QStringLiteral("|/"));
    EXPECT_EQ(Form1->Table2Nom_prenom->AsString(), QStringLiteral("سعاد"));
}

// A store or OK that fails to post leaves the dialog open in its view, the worker still
// pending with what was typed, so the operator can press again or cancel.
TEST_F(WorkerDialogTest, ARefusedStoreOrOkLeavesTheDialogAndTheNewWorkerPending)
{
    open();
    inModalDialog(Form1->sBitBtn13, [&] {
        typeText(Form3->DBEdit1, QStringLiteral("سعاد"));
        {
            const UnwritableFolder readOnly(dataFolder());
            ASSERT_TRUE(readOnly.ok()) << "the data folder cannot be made read-only here";
            for (QAbstractButton *button : {static_cast<QAbstractButton *>(Form3->sBitBtn15),
                                            static_cast<QAbstractButton *>(Form3->sBitBtn32)}) {
                SCOPED_TRACE(button->text().toStdString());
                boxes->clear();
                press(button);
                ASSERT_EQ(boxes->boxes().size(), 1);
                EXPECT_EQ(boxes->last().icon, BoxIcon::Error);
                EXPECT_TRUE(Form3->isShownModal());
                EXPECT_TRUE(Form3->sPanel2->isVisible()); // still the edit view
                EXPECT_FALSE(Form3->sPanel20->isVisible());
                EXPECT_EQ(Form1->Table2->State(), dsInsert);
                EXPECT_EQ(Form3->DBEdit1->text(), QStringLiteral("سعاد"));
            }
        }
        press(Form3->sBitBtn32); // the folder writable again: stored
    });
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_EQ(Form1->Table2->State(), dsBrowse);
    EXPECT_EQ(workersFile(QStringLiteral("Nom_prenom, ") + PostColumns).value(3),
              QStringLiteral("سعاد|") + FirstPost + QStringLiteral("|/"));
}

// Another copy of the program changed the worker after the dialog began editing him: both
// buttons show the data layer's message and leave the dialog in its view with the edit
// pending; cancel then drops it and the other copy's change stands.
TEST_F(WorkerDialogTest, AWorkerChangedByAnotherCopyIsRefusedInEitherView)
{
    open();
    press(Form1->sBitBtn14);
    ASSERT_TRUE(Form3->isVisible());
    Form3->DBEdit1->end(false);
    typeText(Form3->DBEdit1, QStringLiteral("ي"));
    runSql("emp.db", QStringLiteral("UPDATE records SET Prenom = 'theirs' WHERE Num = 1"));

    press(Form3->sBitBtn32); // OK in the read-only view
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->last().text, QStringLiteral("Table2: Record changed by another user."));
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Form3->sPanel20->isVisible());
    EXPECT_EQ(Form1->Table2->State(), dsEdit);

    press(Form3->sBitBtn11);
    ASSERT_TRUE(Form3->sPanel2->isVisible());
    press(Form3->sBitBtn15); // the store in the edit view
    ASSERT_EQ(boxes->boxes().size(), 2);
    EXPECT_EQ(boxes->last().text, QStringLiteral("Table2: Record changed by another user."));
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Form3->sPanel2->isVisible());
    EXPECT_FALSE(Form3->sPanel20->isVisible());
    EXPECT_EQ(Form1->Table2->State(), dsEdit);
    EXPECT_EQ(Form3->DBEdit1->text(), QStringLiteral("محمدي"));

    press(Form3->sBitBtn2);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_EQ(Form1->Table2->State(), dsBrowse);
    EXPECT_EQ(workersFile(QStringLiteral("Nom_prenom, Prenom")).value(0), QStringLiteral("محمد|theirs"));
}

struct TitleBarCase
{
    const char *what;
    bool add;          // the dialog opened by add (modal), otherwise by edit (modeless)
    const char *typed; // into the name; "" types nothing
    int rowMovedTo;    // the worker then clicked in the list
    const char *first, *last; // the workers file's first and last names afterwards
    int workers;
};

void PrintTo(const TitleBarCase &c, std::ostream *os)
{
    *os << c.what;
}

class ClosedByTheTitleBar : public WorkersFixture, public ::testing::WithParamInterface<TitleBarCase>
{
};

// The title bar's close box runs no handler: the worker stays pending with what was typed,
// and moving to another worker in the list stores a changed record and drops an unchanged
// one.
TEST_P(ClosedByTheTitleBar, LeavesTheWorkerPendingUntilTheListMoves)
{
    const TitleBarCase &c = GetParam();
    open();
    const QString typed = QString::fromUtf8(c.typed);
    const auto typeAndClose = [&] {
        Form3->DBEdit1->end(false);
        if (!typed.isEmpty())
            typeText(Form3->DBEdit1, typed);
        Form3->close();
    };
    if (c.add) {
        inModalDialog(Form1->sBitBtn13, typeAndClose);
    } else {
        press(Form1->sBitBtn14);
        ASSERT_TRUE(Form3->isVisible());
        typeAndClose();
    }
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_EQ(Form1->Table2->State(), c.add ? dsInsert : dsEdit);
    EXPECT_EQ(Form3->DBEdit1->text(), c.add ? typed : QStringLiteral("محمد") + typed);
    EXPECT_EQ(workersFile(QStringLiteral("Nom_prenom")).size(), 3);

    clickWorker(c.rowMovedTo);
    EXPECT_EQ(Form1->Table2->State(), dsBrowse);
    const QStringList names = workersFile(QStringLiteral("Nom_prenom"));
    EXPECT_EQ(names.size(), c.workers);
    EXPECT_EQ(names.value(0), QString::fromUtf8(c.first));
    EXPECT_EQ(names.value(names.size() - 1), QString::fromUtf8(c.last));
}

INSTANTIATE_TEST_SUITE_P(
    Workers, ClosedByTheTitleBar,
    ::testing::Values(TitleBarCase{"NewWorkerTyped", true, "سعاد", 0, "محمد", "سعاد", 4},
                      TitleBarCase{"NewWorkerUntouched", true, "", 0, "محمد", "عبد القادر", 3},
                      TitleBarCase{"EditedWorkerTyped", false, "ي", 1, "محمدي", "عبد القادر", 3},
                      TitleBarCase{"EditedWorkerUntouched", false, "", 1, "محمد", "عبد القادر", 3}),
    [](const auto &param) { return std::string(param.param.what); });

} // namespace
