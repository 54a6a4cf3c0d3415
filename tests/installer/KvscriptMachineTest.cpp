// The kvscript tool with the machine functions: a script installs a file from the package given
// with --package, presets a setting and saves its uninstall data, without a window.
#include "MachineScript.h"
#include "PackageFixture.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs the kvscript program as a separate process; its path comes from KVSCRIPT_PROGRAM, and the
// package and script are handed over on the command line.
TEST(KvscriptMachine, InstallsFromThePackageAndSavesTheUninstallData)
{
    const QString base = makeTestFolder(QStringLiteral("kvscript-machine"));
    const QString package = fixture::writeFile(QStringLiteral("kvscript-machine.kvsp"), fixture::samplePackage());
    const QString script = base + QStringLiteral("/install.kvs");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // scriptLiteral writes the target path with backslashes. The check below reads it at the slash
    // path, so the script functions take "\" as a folder separator.
    file.write("void main()\n{\n"
               "    installFile(\"xml.binfiles.file[2].bin\", " + scriptLiteral(base + QStringLiteral("/Spiel/two.dat"), true) + ");\n"
               "    writeRegistryString(\"HKEY_CURRENT_USER\\Software\\Kerv-Software\\Orelode\\Daten\\sprache\", \"1\");\n"
               "    saveUninstallData(" + scriptLiteral(base + QStringLiteral("/Spiel/uninstall.dat"), true) + ");\n"
               "}\n");
    file.close();

    QProcess process;
    process.start(QStringLiteral(KVSCRIPT_PROGRAM), {QStringLiteral("--package"), package, script});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    // A successful run prints nothing to standard output.
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(fileBytes(base + QStringLiteral("/Spiel/two.dat")), "two");
    const QByteArray b = base.toLocal8Bit();
    // The uninstall data lists the created folder with a trailing slash, then the installed file.
    // It also lists the registry key without its value name, with the root followed by two
    // backslashes.
    EXPECT_EQ(fileBytes(base + QStringLiteral("/Spiel/uninstall.dat")),
              uninstallHeader() + "[ordner]\r\n" + b + "/Spiel/\r\n[dateien]\r\n" + b + "/Spiel/two.dat\r\n"
                  + "[registry]\r\nHKEY_CURRENT_USER\\\\Software\\Kerv-Software\\Orelode\\Daten\r\n");
    // The key under HKEY_CURRENT_USER\Software\Kerv-Software\Orelode lands in Orelode.conf below
    // the test home's .config folder, with Daten as the group and sprache as the value.
    EXPECT_EQ(fileBytes(testHome() + QStringLiteral("/.config/Kerv-Software/Orelode.conf")), "[Daten]\nsprache=1\n");
}

} // namespace
