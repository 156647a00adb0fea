/*
 * Runs the startup probe as a child process on the offscreen platform, once per failure kind, and
 * checks three things: the exit code, the error box printed on standard error, and that the probe
 * never printed "form shown". The expected box is built as text with an address placeholder, then
 * turned into an escaped regular expression before matching. The last test stays in-process and
 * checks that runStartup passes the box to the installed recorder.
 */
#include "app/LastResort.h"
#include "tests/app/AppFixture.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

struct ProbeRun
{
    int exitCode = -1;
    QString out, err;
};

// Offscreen, the box is written to standard error instead of waiting for a click.
ProbeRun runProbe(const QString &failure)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    probe.setProcessEnvironment(env);
    probe.start(KORVAT_STARTUP_PROBE, {failure});
    // On a timeout the default ProbeRun comes back, with exit code -1 and empty output, so the
    // checks fail instead of hanging.
    if (!probe.waitForFinished(20000))
        return {};
    return {probe.exitCode(), QString::fromUtf8(probe.readAllStandardOutput()),
            QString::fromUtf8(probe.readAllStandardError())};
}

// The box's two lines as printed, with the address left as a pattern.
QString expectedBox(const char *className, const QString &message)
{
    return QStringLiteral("Application Error\nException %1 in module app_startup_probe at ").arg(className)
           + "%ADDRESS%.\n" + message + "\n";
}

bool matchesBox(const QString &err, const QString &expected)
{
    const QStringList parts = expected.split("%ADDRESS%");
    // The address must be exactly eight uppercase hex digits, and escaping keeps the full stops in
    // the messages literal.
    const QString pattern = QRegularExpression::escape(parts[0]) + "[0-9A-F]{8}"
                            + QRegularExpression::escape(parts[1]);
    // The box may follow earlier lines, but it must start a line and end standard error.
    return QRegularExpression("(^|\\n)" + pattern + "$").match(err).hasMatch();
}

TEST(LastResort, FailedStartUpShowsTheBoxEndsWithOneAndShowsNoWindow)
{
    const struct
    {
        const char *failure;
        const char *className;
        QString message;
    } cases[] = {
        {"own", "EDatabaseError", "Table does not exist: ps.DB."},
        {"stop", "EDatabaseError", "Path not found."},
        {"std", "Exception", "out of luck!."}, // only a missing full stop is added
        {"arabic", "Exception", QString::fromUtf8("خطأ.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failure);
        const ProbeRun run = runProbe(c.failure);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(matchesBox(run.err, expectedBox(c.className, c.message))) << run.err.toStdString();
        EXPECT_FALSE(run.out.contains("form shown"));
    }
}

TEST(LastResort, SameFailurePrintsTheSameAddress)
{
    // The whole standard error is compared, so the printed address must not change between runs.
    EXPECT_EQ(runProbe("own").err, runProbe("own").err);
}

TEST(LastResort, StartUpWithoutFailureRunsAndEndsWithZero)
{
    const ProbeRun run = runProbe("none");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("form shown"));
    EXPECT_FALSE(run.err.contains("Application Error"));
}

using LastResortBox = AppTest;

TEST_F(LastResortBox, GoesThroughTheResponderWhenOneIsInstalled)
{
    // The module named in the text here is app_tests, since no probe process is started.
    const int code = runStartup([] { throw EConvertError("'x' is not a valid integer value"); });
    EXPECT_EQ(code, 1);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().caption, "Application Error");
    EXPECT_EQ(boxes.last().icon, BoxIcon::Error);
    EXPECT_EQ(boxes.last().buttons, TMsgDlgButtons(mbOK));
    EXPECT_TRUE(boxes.last().text.startsWith("Exception EConvertError in module app_tests at "));
    EXPECT_TRUE(boxes.last().text.endsWith(".\n'x' is not a valid integer value."));
}

} // namespace
