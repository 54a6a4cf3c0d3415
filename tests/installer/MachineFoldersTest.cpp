// The folder questions and shellExecute through real scripts: the Start menu and desktop folders
// (made when missing), the Start menu's sub-folders as a script array, directoryExists,
// extractFileDrive, and what shellExecute hands to the shell.
#include "MachineScript.h"
#include "TestEnvironment.h"
#include "installer/ScriptHostMachine.h"
#include "installer/UninstallData.h"
#include "installer/xml.h"
#include "platform/Shell.h"
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// getStartmenuItems called as the interpreter calls it, so the array's Count can be seen.
TCValue startMenuItems()
{
    // ScriptHostRun supplies both the host and the interpreter. The custom function is called
    // directly here, not from a script.
    ScriptHostRun run;
    const TXML package;
    UninstallData uninstall;
    installMachineScriptFunctions(run.host(), package, uninstall);
    TCVarStack noArguments;
    // An empty optional becomes a default TCValue, so the checks on VarType and IsArray fail
    // instead of the test throwing.
    const std::optional<TCValue> value =
        run.host().CInterpreterEx1ExecuteCustomFunction(run.interpreter(), "getStartmenuItems", noArguments);
    return value.value_or(TCValue());
}

TEST(MachineFolders, StartMenuAndDesktopAreMadeWhenMissing)
{
    const QString startMenu = specialFolderPath(SpecialFolder::StartMenuPrograms);
    const QString desktop = specialFolderPath(SpecialFolder::Desktop);
    // These guards must hold before the folders are deleted, so that removeRecursively only
    // touches folders below the test home.
    ASSERT_TRUE(startMenu.startsWith(testHome()));
    ASSERT_TRUE(desktop.startsWith(testHome()));
    QDir(startMenu).removeRecursively();
    QDir(desktop).removeRecursively();
    UninstallData uninstall;
    const MachineRun run = runMachineScript(uninstall, "messageBox(getStartmenuDir());\nmessageBox(getDesktopDir());");
    EXPECT_EQ(run.boxes, (QStringList{QStringLiteral("Messagebox|") + startMenu, QStringLiteral("Messagebox|") + desktop}));
    EXPECT_TRUE(QDir(startMenu).exists());
    EXPECT_TRUE(QDir(desktop).exists());
}

TEST(MachineFolders, StartMenuItemsAreTheSubFoldersUpToAHundred)
{
    const QString startMenu = specialFolderPath(SpecialFolder::StartMenuPrograms);
    struct Case { int folders; int count; };
    // Each case gives the number of sub-folders made and the Count expected: 0 gives 0, 3 gives 3,
    // and 105 is capped at 100.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{105, 100}}) {
        QDir(startMenu).removeRecursively();
        QDir().mkpath(startMenu);
        QFile entry(startMenu + QStringLiteral("/orelode.desktop"));   // files are not listed
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.close();
        QSet<QByteArray> made;
        for (int k = 1; k <= c.folders; ++k) {
            const QByteArray name = "Ordner " + QByteArray::number(k);
            QDir().mkpath(startMenu + QLatin1Char('/') + QString::fromLatin1(name));
            made.insert(name);
        }
        const TCValue items = startMenuItems();
        EXPECT_EQ(items.VarType, TCType::String) << c.folders;
        EXPECT_TRUE(items.IsArray) << c.folders;
        ASSERT_EQ(items.Count, c.count) << c.folders;
        ASSERT_TRUE(items.Elements);
        // The names are read at indexes 1 to Count, and the storage is expected to hold at least
        // 101 strings even when Count is 0 or 3.
        EXPECT_GE(items.Elements->strings.size(), 101u);
        QSet<QByteArray> listed;
        for (int k = 1; k <= c.count; ++k)
            listed.insert(items.Elements->strings[static_cast<size_t>(k)]);
        // A set size equal to Count shows there are no duplicates. contains() shows that every
        // listed name is a folder that was made, so the file is never among them.
        EXPECT_EQ(listed.size(), c.count);
        EXPECT_TRUE(made.contains(listed)) << c.folders;
    }

    // A script takes the array whole and reads its names.
    QDir(startMenu).removeRecursively();
    QDir().mkpath(startMenu + QStringLiteral("/Kerv"));
    UninstallData uninstall;
    // With only the folder Kerv, items[2] lies past Count and reads as an empty string, so the box
    // is "Kerv|".
    const MachineRun run = runMachineScript(uninstall, "string items[];\nitems = getStartmenuItems();\n"
                                                       "messageBox(items[1] + \"|\" + items[2]);");
    EXPECT_EQ(run.boxes, QStringList{QStringLiteral("Messagebox|Kerv|")});
}

TEST(MachineFolders, DirectoryExistsAndExtractFileDrive)
{
    const QString base = makeTestFolder(QStringLiteral("folders"));
    QDir().mkpath(base + QStringLiteral("/Kerv/Orelode"));
    QFile file(base + QStringLiteral("/Kerv/file.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case { QByteArray expression; const char *shown; };
    const QByteArray b = base.toLocal8Bit();
    // directoryExists accepts backslashes and a trailing one, and gives 0 for a file.
    // extractFileDrive returns "C:" or "\\server\share" only for backslash forms, and an empty
    // string for slash paths and relative names.
    const Case cases[] = {
        {"directoryExists(\"" + b + "/Kerv/Orelode\")", "1"},
        {"directoryExists(\"" + b + "\\Kerv\\Orelode\\\")", "1"},
        {"directoryExists(\"" + b + "/Kerv/file.txt\")", "0"},
        {"directoryExists(\"" + b + "/Kerv/missing\")", "0"},
        {"extractFileDrive(\"C:\\Programme\\Kerv\")", "C:"},
        {"extractFileDrive(\"\\\\server\\share\\Kerv\\x\")", "\\\\server\\share"},
        {"extractFileDrive(\"\\\\server\\share\")", "\\\\server\\share"},
        {"extractFileDrive(\"/opt/Kerv\")", ""},
        {"extractFileDrive(\"//server/share\")", ""},
        {"extractFileDrive(\"Kerv\")", ""},
    };
    for (const Case &c : cases) {
        UninstallData uninstall;
        // directoryExists gives a number, so it is wrapped in inttostr before messageBox;
        // extractFileDrive already gives a string.
        const QByteArray shown = c.expression.startsWith("directory") ? "inttostr(" + c.expression + ")" : c.expression;
        const MachineRun run = runMachineScript(uninstall, "messageBox(" + shown + ");");
        EXPECT_EQ(run.boxes, QStringList{QStringLiteral("Messagebox|") + QString::fromLatin1(c.shown)})
            << c.expression.constData();
    }
}

TEST(MachineFolders, ShellExecuteHandsPathsAndAddressesToTheShell)
{
    QStringList opened;
    // The handler records the target and the arguments instead of opening anything.
    setShellHandler([&opened](const QString &target, const QString &arguments) {
        opened << target + QLatin1Char('|') + arguments;
        return false;   // a failure is not reported to the script
    });
    UninstallData uninstall;
    // The local path's backslashes reach the shell as slashes, the address keeps its backslash,
    // and the working folder (third argument) is not passed to the handler.
    const MachineRun run = runMachineScript(uninstall,
        "shellExecute(\"\\opt\\Kerv\\orelode\", \"-x 1\", \"\\opt\\Kerv\");\n"
        "shellExecute(\"https://www.example.com/a\\b\", \"\", \"\");\n"
        "messageBox(\"after\");");
    // The default handler is put back right after the run, before any check.
    setShellHandler({});
    EXPECT_EQ(run.result, ScriptRunResult::Finished);
    EXPECT_EQ(run.boxes, QStringList{QStringLiteral("Messagebox|after")});
    EXPECT_EQ(opened, (QStringList{QStringLiteral("/opt/Kerv/orelode|-x 1"), QStringLiteral("https://www.example.com/a\\b|")}));
}

} // namespace
