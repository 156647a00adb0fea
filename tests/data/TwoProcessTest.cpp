#include "tests/support/DataFixture.h"

#include <QProcess>

// A second program works on the same folder: its change is never silently overwritten.
class TwoProcessTest : public DataFolderTest
{
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        emp = workers();
        emp->Open();
        num = addWorker(emp, "original");
    }

    int peer(const QStringList &args)
    {
        QProcess process;
        process.start(QStringLiteral(KORVAT_DATA_PEER), QStringList{folder} + args);
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.readAllStandardError(), QByteArray());
        return process.exitCode();
    }

    TTable *emp = nullptr;
    int num = 0;
};

TEST_F(TwoProcessTest, APostOverAChangeOfTheOtherProgramIsRefused)
{
    emp->Edit();
    emp->FieldByName("Nom_prenom")->setAsString("mine");
    ASSERT_EQ(peer({"change", QString::number(num), "theirs"}), 0);
    EXPECT_EQ(databaseError([&] { emp->Post(); }), "Table2: Record changed by another user");
    EXPECT_EQ(emp->State(), dsEdit);
    EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), "mine");

    // Their change is stored; starting again from it works.
    emp->Cancel();
    emp->First();
    EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), "theirs");
    emp->Edit();
    emp->FieldByName("Nom_prenom")->setAsString("mine");
    emp->Post();
    emp->First();
    EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), "mine");
}

TEST_F(TwoProcessTest, APostOfARecordTheOtherProgramDeletedIsRefused)
{
    emp->Edit();
    emp->FieldByName("Sinf")->setAsInteger(3);
    ASSERT_EQ(peer({"delete", QString::number(num)}), 0);
    EXPECT_EQ(databaseError([&] { emp->Post(); }), "Table2: Record deleted by another user");
    EXPECT_EQ(emp->State(), dsEdit);
    EXPECT_EQ(emp->FieldByName("Sinf")->AsInteger(), 3);
    emp->Cancel();
    emp->First();
    EXPECT_TRUE(emp->IsEmpty());
}

TEST_F(TwoProcessTest, WhatOneProgramPostedIsStoredWhenItEnds)
{
    ASSERT_EQ(peer({"change", QString::number(num), "theirs"}), 0);
    emp->Edit(); // reads the record as stored now
    EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), "theirs");
    emp->Cancel();
}
