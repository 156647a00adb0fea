#pragma once
// Controls that ask before they delete: the application object answers their OK/Cancel
// confirmation, as in the program, through a box responder that records every box.

#include "app/Application.h"
#include "dbcontrols/ControlBoxes.h"
#include "tests/dbcontrols/ControlFixture.h"

class BoxedFixture : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        previousConfirmer = DbControls::setConfirmer([](const QString &text) {
            return Application->MessageDlg(text, mtConfirmation, mbOKCancel) == mrOk;
        });
    }

    void TearDown() override
    {
        DbControls::setConfirmer(previousConfirmer);
        ControlFixture::TearDown();
    }

    // The texts of the boxes shown so far.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const BoxRequest &box : boxes.boxes())
            texts << box.text;
        return texts;
    }

    TApplication app;
    RecordingResponder boxes;
    DbControls::Confirmer previousConfirmer;
};
