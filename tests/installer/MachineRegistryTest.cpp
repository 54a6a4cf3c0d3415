// writeRegistryString and getProgramFilesDir through real scripts: where values land in the
// registry store's files, what the uninstall data records, a machine root that cannot be
// written, and the programs folder with and without a stored value.
#include "MachineScript.h"
#include "TestEnvironment.h"
#include "installer/RegistryPath.h"
#include "installer/UninstallData.h"
#include "platform/RegistryStore.h"
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The expected box when the registry cannot be written; its lines are joined by CR.
const char *const registryFailure =
    "Unkritischer Fehler|Setup konnte keine Daten in die Windows-Registrierdatenbank schreiben.\r"
    "Wahrscheinlich haben Sie nicht die nötigen Rechte.\r"
    "Melden Sie sich als Administrator an, oder fragen Sie Ihren Systemadministrator";

// SetUp empties both store folders and recreates an empty machine folder. TearDown points the
// store back at them, because one test moves the machine root to /proc.
class MachineRegistry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(userDir()).removeRecursively();
        QDir(machineDir()).removeRecursively();
        QDir().mkpath(machineDir());
    }
    void TearDown() override { setRegistryLocations(userDir(), machineDir()); }

    static QString userDir() { return testHome() + QStringLiteral("/.config"); }
    static QString machineDir() { return testHome() + QStringLiteral("/machine"); }
};

TEST_F(MachineRegistry, ValuesLandInTheStoreFilesAndTheKeysAreRecorded)
{
    struct Case {
        const char *path;
        const char *file;     // below the store's folder
        QByteArray contents;
        QByteArray recorded;
    };
    const Case cases[] = {
        // The game's own settings key: the game reads what the installer presets.
        {"HKEY_CURRENT_USER\\Software\\Kerv-Software\\Orelode\\Daten\\sprache", "/.config/Kerv-Software/Orelode.conf",
         "[Daten]\nsprache=2\n", "HKEY_CURRENT_USER\\\\Software\\Kerv-Software\\Orelode\\Daten"},
        // Four parts: two key names below the root.
        {"HKEY_CURRENT_USER\\Kerv\\Test\\wert", "/.config/registry/HKEY_CURRENT_USER.conf",
         "[Kerv]\nTest\\wert=2\n", "HKEY_CURRENT_USER\\\\Kerv\\Test"},
        // Two parts: the value lies directly under the root.
        {"HKEY_CURRENT_USER\\wert", "/.config/registry/HKEY_CURRENT_USER.conf", "[General]\nwert=2\n",
         "HKEY_CURRENT_USER\\\\"},
        // Only the exact name means the machine; other letter case is the current user.
        {"hkey_local_machine\\Software\\Kerv-Software\\Orelode\\x", "/.config/Kerv-Software/Orelode.conf",
         "[General]\nx=2\n", "hkey_local_machine\\\\Software\\Kerv-Software\\Orelode"},
        {"HKEY_LOCAL_MACHINE\\Software\\Kerv-Software\\Orelode\\x", "/machine/Kerv-Software/Orelode.conf",
         "[General]\nx=2\n", "HKEY_LOCAL_MACHINE\\\\Software\\Kerv-Software\\Orelode"},
    };
    // SetUp is called again for each case, so every case starts with empty stores and a file holds
    // only that case's value.
    for (const Case &c : cases) {
        SetUp();
        UninstallData uninstall;
        const MachineRun run = runMachineScript(uninstall, QByteArray("writeRegistryString(\"") + c.path + "\", \"2\");");
        EXPECT_EQ(run.result, ScriptRunResult::Finished) << c.path;
        EXPECT_TRUE(run.boxes.isEmpty()) << c.path;
        EXPECT_EQ(fileBytes(testHome() + QLatin1String(c.file)), c.contents) << c.path;
        // The recorded key is the root, two backslashes, then the key path without the value name.
        // For a value directly under the root, only "HKEY_CURRENT_USER\\" is recorded.
        EXPECT_EQ(uninstall.text(), uninstallHeader() + "[registry]\r\n" + c.recorded + "\r\n") << c.path;
    }
}

TEST_F(MachineRegistry, AMachineRootThatCannotBeWrittenShowsTheBoxAndTheScriptGoesOn)
{
    // No folder can be made below /proc, so every write under HKEY_LOCAL_MACHINE fails.
    setRegistryLocations(userDir(), QStringLiteral("/proc/kv-no-registry"));
    UninstallData uninstall;
    const MachineRun run = runMachineScript(uninstall,
        "writeRegistryString(\"HKEY_LOCAL_MACHINE\\Software\\Kerv-Software\\Orelode\\x\", \"1\");\n"
        "writeRegistryString(\"HKEY_CURRENT_USER\\Software\\Kerv-Software\\Orelode\\y\", \"2\");\n"
        "messageBox(\"after\");");
    EXPECT_EQ(run.result, ScriptRunResult::Finished);
    // The failed write shows its box once and the script goes on. Only the key under the current
    // user reaches the uninstall data.
    EXPECT_EQ(run.boxes, (QStringList{QString::fromUtf8(registryFailure), QStringLiteral("Messagebox|after")}));
    EXPECT_EQ(uninstall.text(), uninstallHeader() + "[registry]\r\nHKEY_CURRENT_USER\\\\Software\\Kerv-Software\\Orelode\r\n");
}

TEST_F(MachineRegistry, PathsAreCutAtEveryBackslash)
{
    struct Case { const char *path; RegistryRoot root; const char *key; const char *value; };
    // The key path keeps its leading backslash, and a path without a key gives "\". A missing or
    // unknown root name such as HKEY_CLASSES_ROOT means the current user, and a trailing backslash
    // leaves the value name empty.
    const Case cases[] = {
        {"HKEY_LOCAL_MACHINE\\A\\B\\C\\v", RegistryRoot::LocalMachine, "\\A\\B\\C", "v"},
        {"HKEY_CURRENT_USER\\v", RegistryRoot::CurrentUser, "\\", "v"},
        {"v", RegistryRoot::CurrentUser, "\\", "v"},
        {"HKEY_CLASSES_ROOT\\A\\v", RegistryRoot::CurrentUser, "\\A", "v"},
        {"HKEY_CURRENT_USER\\A\\", RegistryRoot::CurrentUser, "\\A", ""},
    };
    for (const Case &c : cases) {
        const RegistryValuePath place = splitRegistryValuePath(c.path);
        EXPECT_EQ(place.root, c.root) << c.path;
        EXPECT_EQ(place.keyPath, c.key) << c.path;
        EXPECT_EQ(place.valueName, c.value) << c.path;
    }
}

TEST_F(MachineRegistry, ProgramFilesFolderWithAndWithoutAStoredValue)
{
    UninstallData uninstall;
    const QByteArray body = "messageBox(getProgramFilesDir());";
    // A fresh machine: the per-user programs folder (root's is /opt), and no error box.
    EXPECT_EQ(runMachineScript(uninstall, body).boxes,
              QStringList{QStringLiteral("Messagebox|") + specialFolderPath(SpecialFolder::ProgramFiles)});

    RegistryKey key;
    // Storing ProgramFilesDir under the machine root's Software\Microsoft\Windows\CurrentVersion
    // key makes getProgramFilesDir return it in the next run.
    ASSERT_TRUE(key.open(RegistryRoot::LocalMachine, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion"), true));
    ASSERT_TRUE(key.writeString(QStringLiteral("ProgramFilesDir"), testHome() + QStringLiteral("/Programme")));
    EXPECT_EQ(runMachineScript(uninstall, body).boxes,
              QStringList{QStringLiteral("Messagebox|") + testHome() + QStringLiteral("/Programme")});
    // Neither run adds anything after the header, so reading the programs folder is not recorded
    // for uninstall.
    EXPECT_EQ(uninstall.text(), uninstallHeader());
}

} // namespace
