// kvuninstall run as a program: the question on the terminal, --yes, --dry-run, refused files,
// the report and the exit status.
#include "TestEnvironment.h"
#include "UninstallFixture.h"
#include "platform/RegistryStore.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace uninstall_fixture;

namespace {

// exitCode keeps -1 when the program did not end normally, so a crash never matches one of the
// statuses the tool reports.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs kvuninstall without a display (the tests' platform is offscreen), typing `input`.
ToolRun kvuninstall(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(QStringLiteral(KVUNINSTALL_PROGRAM), arguments);
    process.write(input);
    // Closing the write channel hands the tool end of input right after `input`, so a question
    // read from the terminal meets end of file instead of blocking until the 30-second wait runs
    // out; an empty `input` is therefore an answer of its own.
    process.closeWriteChannel();
    // A timeout is only an EXPECT, so the run still returns whatever output arrived, and the
    // failure message names the arguments.
    EXPECT_TRUE(process.waitForFinished(30000)) << arguments.join(QLatin1Char(' ')).toStdString();
    // The exit code is read only after a normal exit; any other end maps to -1, which no test
    // expects.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

TEST(UninstallTool, AsksOnTheTerminalAndRemovesOnlyAfterYes)
{
    const Installation installation = install(QStringLiteral("tool-ask"));
    const QStringList before = snapshot(installation.base);

    // Three answers that must not count as yes: a plain "n", no answer at all (end of input) and
    // "ja"; each must give exit status 3.
    for (const QByteArray &answer : {QByteArray("n\n"), QByteArray(), QByteArray("ja\n")}) {
        const ToolRun declined = kvuninstall({installation.uninstallFile}, answer);
        EXPECT_EQ(declined.exitCode, 3) << answer.constData();
        // Even a declined run lists what it would remove before asking.
        EXPECT_TRUE(declined.out.contains(installation.app + QStringLiteral("/sounds/klick.wav")));
        EXPECT_TRUE(declined.out.contains(QLatin1String("Nothing was removed.")));
        // The snapshot is compared after every answer, so a partial removal by any one of them
        // shows up.
        EXPECT_EQ(snapshot(installation.base), before);
    }

    // A capitalised "Yes" with a newline is accepted as consent.
    const ToolRun run = kvuninstall({installation.uninstallFile}, "Yes\n");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Nine is the number of items the same fixture installation yields in the library test that
    // lists them one by one.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Removed (9):"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("  file %1/\u00DCbersicht.txt\n").arg(installation.app))) << run.out.toStdString();
    // Script sections are named in brackets and their lines indented below them, reported but
    // never acted on.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Left alone, written by the install script:\n  [startmenu]\n    Kerv\\Orelode\n")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("The uninstall file %1 was removed.").arg(installation.uninstallFile)));
    EXPECT_FALSE(QFileInfo::exists(installation.base + QStringLiteral("/Kerv")));
    RegistryKey daten;
    // Opening without creating fails once the recorded key has been removed.
    EXPECT_FALSE(daten.open(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kerv-Software\\Orelode\\Daten"), false));
}

// Exit status 2 means something was kept; a dry run that predicts keeping returns it too.
TEST(UninstallTool, ReportsWhatItKeptAndWhyAndKeepsTheUninstallFile)
{
    const Installation installation = install(QStringLiteral("tool-kept"));
    // A file the installation did not record makes its folder, and the folder above it, impossible
    // to remove.
    writeBytes(installation.app + QStringLiteral("/spielstand.ors"), "saved game");

    const ToolRun dry = kvuninstall({QStringLiteral("--dry-run"), installation.uninstallFile});
    EXPECT_EQ(dry.exitCode, 2);
    // The two are the application folder and its parent, both still holding the saved game.
    EXPECT_TRUE(dry.out.contains(QStringLiteral("Would keep (2):"))) << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains(QLatin1String("Dry run: nothing was removed.")));
    EXPECT_TRUE(QFileInfo::exists(installation.app + QStringLiteral("/orelode")));

    const ToolRun run = kvuninstall({QStringLiteral("--yes"), installation.uninstallFile});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.contains(QStringLiteral("Kept (2):\n  folder %1/: it still holds spielstand.ors").arg(installation.app)))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("The uninstall file %1 stays: a later run can remove what was kept.")
                                     .arg(installation.uninstallFile)))
        << run.out.toStdString();
    EXPECT_EQ(readBytes(installation.app + QStringLiteral("/spielstand.ors")), QByteArray("saved game"));
    // The uninstall file stays because the kept folders could still be removed by a later run that
    // needs it.
    EXPECT_TRUE(QFileInfo::exists(installation.uninstallFile));
    EXPECT_FALSE(QFileInfo::exists(installation.app + QStringLiteral("/orelode")));
}

TEST(UninstallTool, RefusesADamagedFileAndRemovesNothing)
{
    const Installation installation = install(QStringLiteral("tool-damaged"));
    const QByteArray good = uninstallBytes(installation);
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *expected;
    };
    // The junk case passes an explicit length of 10 so the embedded NUL bytes are kept instead of
    // ending a C string early.
    const Case cases[] = {
        {"header missing", good.mid(header().size()), "not an uninstall file"},
        {"a section twice", good + "[dateien]\r\n", "second time"},
        {"a relative path", QByteArray(good).replace("[dateien]\r\n", "[dateien]\r\nKerv/orelode\r\n"), "not an absolute path"},
        {"binary junk", good + QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "NUL byte"},
    };
    const QStringList before = snapshot(installation.base);
    for (const Case &c : cases) {
        writeBytes(installation.uninstallFile, c.bytes);
        // The snapshot covers file contents, so it is retaken after each rewrite of the uninstall
        // file and the run is compared against that.
        const QStringList withFile = snapshot(installation.base);
        const ToolRun run = kvuninstall({QStringLiteral("--yes"), installation.uninstallFile});
        // Every refusal exits with 1 and reports on standard error, not standard output.
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.expected))) << c.what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("Nothing was removed."))) << c.what;
        EXPECT_EQ(snapshot(installation.base), withFile) << c.what;
    }
    RegistryKey daten;
    // The recorded key surviving all four refused runs confirms none of them reached the registry.
    EXPECT_TRUE(daten.open(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kerv-Software\\Orelode\\Daten"), false));
}

// Opening a FIFO for reading waits for a writer and /dev/zero never ends, so the tool must reject
// both by file type before reading; otherwise the 30-second wait would fail.
TEST(UninstallTool, RefusesPipesAndDevicesWithoutBlocking)
{
    const QString fifo = makeTestFolder(QStringLiteral("tool-special")) + QStringLiteral("/uninstall.dat");
    // A named pipe readable and writable only by the owner; no process ever writes to it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {fifo, QStringLiteral("/dev/zero")}) {
        const ToolRun run = kvuninstall({QStringLiteral("--yes"), path});
        EXPECT_EQ(run.exitCode, 1) << path.toStdString();
        EXPECT_TRUE(run.err.contains(path + QStringLiteral(" is not a regular file"))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("Nothing was removed."))) << path.toStdString();
    }
}

TEST(UninstallTool, ExplainsBadUsage)
{
    struct Case {
        QStringList arguments;
        int exitCode;
        const char *expected;
    };
    const QString missing = testHome() + QStringLiteral("/nowhere/uninstall.dat");
    // Each usage error, including a file that does not exist, exits with 1 and explains itself on
    // standard error.
    const Case cases[] = {
        {{}, 1, "no uninstall file given"},
        {{QStringLiteral("--force"), missing}, 1, "unknown option \"--force\""},
        {{QStringLiteral("a.dat"), QStringLiteral("b.dat")}, 1, "one uninstall file at a time"},
        {{QStringLiteral("--yes"), missing}, 1, "No such file"},
    };
    for (const Case &c : cases) {
        const ToolRun run = kvuninstall(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.expected;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.expected))) << c.expected << ": " << run.err.toStdString();
    }
    // Help is the one request without an uninstall file that succeeds; it exits with 0 and prints
    // to standard output.
    const ToolRun help = kvuninstall({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QLatin1String("usage: kvuninstall [--dry-run] [--yes] UNINSTALL-FILE")));
    EXPECT_TRUE(help.out.contains(QLatin1String("Exit status:")));
}
