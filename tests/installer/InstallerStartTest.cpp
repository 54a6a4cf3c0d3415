// The installer's start-up and run: where the package is looked for, every start-up failure with
// its box and exit code, the one run of main, and the host function error path.
#include "PackageFixture.h"
#include "TestEnvironment.h"
#include "installer/PackageLocation.h"
#include "installer/PackageTree.h"
#include "installer/PackageWriter.h"
#include "installer/ScriptHostError.h"
#include "installer/ScriptHostRun.h"
#include "installer/UnitMain.h"
#include "platform/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A folder with a package "setup.kvsp" holding `script`; returns the path of the program
// "setup" beside it (the program itself need not exist: only its path matters).
QString setupWithScript(const QString &name, const QByteArray &script)
{
    // The script is stored under the attribute xml.program.text, which is where the form reads the
    // script to run from in these tests.
    const QString folder = makeTestFolder(name);
    PackageTree tree;
    tree.setAttribute("xml.program.text", PackageValue::fromBytes(script));
    // The package is named after the program path returned below: ".../setup" leads to
    // ".../setup.kvsp", as the package name test shows.
    savePackage(tree, folder + QStringLiteral("/setup.kvsp"));
    return folder + QStringLiteral("/setup");
}

// Creates the form, runs main at once when it is prepared and returns the exit code.
int startAndRun(const QString &program)
{
    TForm1 form(program);
    // An unprepared form never starts Timer1, so there is nothing to wait for and its exit code is
    // already final.
    if (!form.isPrepared())
        return form.exitCode();
    // The spy is attached before waiting so that runFinished is caught. wait() runs the event
    // loop, which lets the 600 ms timer fire and main run.
    QSignalSpy finished(&form, &TForm1::runFinished);
    EXPECT_TRUE(form.Timer1.isActive());
    EXPECT_EQ(form.Timer1.interval(), 600);
    EXPECT_TRUE(finished.wait(5000));
    return form.exitCode();
}

} // namespace

// Only the file name is cut, at its first dot. So "my.setup.exe" gives "my.kvsp", a trailing dot
// in "setup." is dropped, and the dot in the folder "x.y" is left alone.
TEST(InstallerPackageName, TakesTheProgramsNameUpToItsFirstDotBesideIt)
{
    const struct {
        const char *program;
        const char *package;
    } cases[] = {
        {"/opt/x/setup.exe", "/opt/x/setup.kvsp"},
        {"/opt/x/my.setup.exe", "/opt/x/my.kvsp"},
        {"/opt/x/mysetup", "/opt/x/mysetup.kvsp"},
        {"/opt/x/setup.", "/opt/x/setup.kvsp"},
        {"/opt/x.y/setup", "/opt/x.y/setup.kvsp"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(packageFileNameFor(QString::fromLatin1(c.program)), QString::fromLatin1(c.package)) << c.program;
}

TEST(InstallerStart, WithoutAPackageShowsTheCriticalBoxAndEnds)
{
    // The recorder collects every box instead of showing it; boxes() gives each as "caption|text".
    MessageRecorder recorder;
    const QString folder = makeTestFolder(QStringLiteral("nopackage"));
    TForm1 form(folder + QStringLiteral("/setup"));
    EXPECT_FALSE(form.isPrepared());
    EXPECT_EQ(form.exitCode(), TForm1::ExitNotStarted);
    EXPECT_FALSE(form.Timer1.isActive());
    EXPECT_EQ(recorder.boxes(), QStringList{QStringLiteral("Kritischer Fehler|Install Script ") + folder +
                                           QStringLiteral("/setup.kvsp nicht gefunden.")});
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages().first().icon, MessageIcon::Error);
}

TEST(InstallerStart, ADamagedPackageIsReportedAndNothingRuns)
{
    MessageRecorder recorder;
    const QString folder = makeTestFolder(QStringLiteral("damaged"));
    QFile file(folder + QStringLiteral("/setup.kvsp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the first 30 bytes are written, fewer than the 42 bytes of a single node record, so the
    // package cannot be read.
    file.write(fixture::samplePackage().left(30));
    file.close();
    TForm1 form(folder + QStringLiteral("/setup"));
    EXPECT_FALSE(form.isPrepared());
    EXPECT_EQ(form.exitCode(), TForm1::ExitNotStarted);
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages().first().caption, QStringLiteral("Kritischer Fehler"));
    EXPECT_FALSE(recorder.messages().first().text.isEmpty());
}

// Parse and PreCheck errors already stop preparation. A script with only "Main" (wrong letter
// case) or an empty script is prepared, and the missing main shows up only at run time; all four
// still end with ExitNotStarted.
TEST(InstallerStart, ScriptsThatCannotRunEndWithTheirBoxes)
{
    const struct {
        const char *name;
        QByteArray script;
        bool prepared;
        QString lastBox;
    } cases[] = {
        {"parse", "void main() { int x = ; }", false, QStringLiteral("Fatal Error|Parsing failed")},
        {"precheck", "void main() { nowhere(); }", false, QStringLiteral("Fatal Error|PreCheck failed")},
        {"nomain", "void Main() { messageBox(\"x\"); }", true, QStringLiteral("Fataler Fehler|Main-Funktion nicht gefunden")},
        {"empty", "", true, QStringLiteral("Fataler Fehler|Main-Funktion nicht gefunden")},
    };
    for (const auto &c : cases) {
        MessageRecorder recorder;
        const QString program = setupWithScript(QString::fromLatin1(c.name), c.script);
        {
            TForm1 form(program);
            EXPECT_EQ(form.isPrepared(), c.prepared) << c.name;
        }
        EXPECT_EQ(startAndRun(program), TForm1::ExitNotStarted) << c.name;
        ASSERT_FALSE(recorder.messages().isEmpty()) << c.name;
        EXPECT_EQ(recorder.boxes().last(), c.lastBox) << c.name;
    }
}

TEST(InstallerStart, RunsMainOnceAndWritesNothingOfItsOwn)
{
    MessageRecorder recorder;
    // The script mixes CR LF, lone CR and lone LF line ends. The global runs starts at 0, so the
    // box "1" shows that main ran exactly once.
    const QString program = setupWithScript(QStringLiteral("once"),
                                            "int runs;\r\nvoid main()\r{\n runs++;\r\n messageBox(inttostr(runs));\n}\n");
    // The folder's files are listed before and after the run, which shows that the run adds no
    // file beside the program.
    const QStringList before = QDir(QFileInfo(program).path()).entryList(QDir::Files);
    EXPECT_EQ(startAndRun(program), TForm1::ExitFinished);
    EXPECT_EQ(recorder.boxes(), QStringList{QStringLiteral("Messagebox|1")});
    EXPECT_EQ(QDir(QFileInfo(program).path()).entryList(QDir::Files), before);
}

TEST(InstallerStart, ARuntimeErrorEndsTheRunWithOneBoxAndStatusTwo)
{
    MessageRecorder recorder;
    // The division by zero ends main before messageBox("nie"), so the only recorded box is the
    // error naming "Division durch Null".
    const QString program = setupWithScript(QStringLiteral("runtime"), "void main() { int x; x = 1 / 0; messageBox(\"nie\"); }");
    EXPECT_EQ(startAndRun(program), TForm1::ExitScriptError);
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_TRUE(recorder.messages().first().text.contains(QStringLiteral("Division durch Null")));
}

TEST(InstallerStart, AHostFunctionsErrorIsShownWithTheFunctionsNameAndEndsTheRun)
{
    MessageRecorder recorder;
    ScriptHostRun run;
    // The handler replaces messageBox and throws at once. The first call ends the run with
    // RuntimeError, so "b" is never shown, and the box puts the function name before the error
    // text.
    run.host().setHandler("messageBox", [](TCVarStack &) -> std::optional<TCValue> {
        throw ScriptHostError(QStringLiteral("Das Ziel ist schreibgeschützt."));
    });
    EXPECT_EQ(runScript(run, "void main() { messageBox(\"a\"); messageBox(\"b\"); }"), ScriptRunResult::RuntimeError);
    EXPECT_EQ(recorder.boxes(), QStringList{QStringLiteral("Fehler|messageBox: Das Ziel ist schreibgeschützt.")});
}
