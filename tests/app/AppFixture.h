#pragma once
// An application object per test, with a responder so no box ever waits for a person.

#include "app/Application.h"

#include <gtest/gtest.h>

class AppTest : public ::testing::Test
{
protected:
    AppTest()
    {
        app.Initialize();
        app.setTitle(QStringLiteral("Korvat Test"));
    }

    TApplication app;
    RecordingResponder boxes;
};
