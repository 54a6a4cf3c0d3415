// createLink through real scripts: the .desktop file's bytes for programs, addresses and
// documents, its name, its executable bit, the folders made for it and the uninstall lines.
#include "MachineScript.h"
#include "TestEnvironment.h"
#include "installer/DesktopLink.h"
#include "installer/UninstallData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Each case runs a one-line script that calls createLink with a link path under a fresh test
// folder. It then checks the written .desktop file byte for byte, its executable bit, and that the
// uninstall data ends with the file's "[dateien]" line. A last run checks that a folder made for a
// link is recorded under "[ordner]" before the file.
TEST(DesktopLink, EntriesForProgramsAddressesAndDocuments)
{
    const QString base = makeTestFolder(QStringLiteral("links"));
    // An empty document is created so that the "document" case points at a file that really
    // exists.
    const QString document = base + QStringLiteral("/Liesmich.txt");
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case {
        const char *what;
        QByteArray link;      // as the script writes it, below `base`
        QByteArray target;
        const char *written;  // the file made, below `base`
        QByteArray entry;
    };
    const QByteArray b = base.toLocal8Bit();
    const Case cases[] = {
        {"program", "\\Kerv\\Orelode.lnk", "/opt/Kerv/orelode", "/Kerv/Orelode.desktop",
         "[Desktop Entry]\nType=Application\nName=Orelode\nExec=/opt/Kerv/orelode\nComment=Link by Kerv\n"},
        {"program with blanks", "/Mein Spiel 2.0.lnk", "\\opt\\Mein Spiel\\run $1 100%.sh", "/Mein Spiel 2.0.desktop",
         "[Desktop Entry]\nType=Application\nName=Mein Spiel 2.0\n"
         "Exec=\"/opt/Mein Spiel/run \\\\$1 100%%.sh\"\nComment=Link by Kerv\n"},
        {"address", "/Web.lnk", "https://www.example.com/orelode?x=1", "/Web.desktop",
         "[Desktop Entry]\nType=Link\nName=Web\nURL=https://www.example.com/orelode?x=1\nComment=Link by Kerv\n"},
        {"document", "/Liesmich", b + "/Liesmich.txt", "/Liesmich.desktop",
         "[Desktop Entry]\nType=Link\nName=Liesmich\nURL=file://" + b + "/Liesmich.txt\nComment=Link by Kerv\n"},
        {"already .desktop", "/Spiel.desktop", "/usr/games/spiel", "/Spiel.desktop",
         "[Desktop Entry]\nType=Application\nName=Spiel\nExec=/usr/games/spiel\nComment=Link by Kerv\n"},
    };
    for (const Case &c : cases) {
        UninstallData uninstall;
        // The link is glued straight onto b, so the first case mixes a slash-separated base with a
        // backslash tail. It must still end up as "/Kerv/Orelode.desktop".
        const MachineRun run = runMachineScript(uninstall, "createLink(\"" + b + c.link + "\", \"" + c.target + "\");");
        EXPECT_EQ(run.result, ScriptRunResult::Finished) << c.what;
        const QString written = base + QLatin1String(c.written);
        EXPECT_EQ(fileBytes(written), c.entry) << c.what;
        EXPECT_TRUE(QFileInfo(written).isExecutable()) << c.what;
        // The check uses endsWith because each case's fresh UninstallData still carries its
        // header, plus any "[ordner]" lines, before the file's line.
        EXPECT_TRUE(uninstall.text().endsWith("[dateien]\r\n" + written.toLocal8Bit() + "\r\n")) << c.what;
    }
    // The folder made for the first link is recorded before its file.
    UninstallData uninstall;
    // Removing the folder left by the first loop case makes createLink create it again. Otherwise
    // the folder would already exist and no "[ordner]" line would be written.
    QDir(base + QStringLiteral("/Kerv")).removeRecursively();
    runMachineScript(uninstall, "createLink(\"" + b + "\\Kerv\\Orelode.lnk\", \"/opt/Kerv/orelode\");");
    // The whole text is compared: the header, the folder with its trailing slash, and then the
    // file, which pins folders before files.
    EXPECT_EQ(uninstall.text(), uninstallHeader() + "[ordner]\r\n" + b + "/Kerv/\r\n[dateien]\r\n" + b
                                    + "/Kerv/Orelode.desktop\r\n");
}

// ".lnk" in any letter case is replaced by ".desktop", and a ".desktop" suffix in any case is left
// alone. Any other name gets ".desktop" appended, even after a dot as in "Orelode 1.2".
TEST(DesktopLink, FileNamesGetTheDesktopExtension)
{
    EXPECT_EQ(desktopEntryFileName(QStringLiteral("/a/Orelode.lnk")), QStringLiteral("/a/Orelode.desktop"));
    EXPECT_EQ(desktopEntryFileName(QStringLiteral("/a/Orelode.LNK")), QStringLiteral("/a/Orelode.desktop"));
    EXPECT_EQ(desktopEntryFileName(QStringLiteral("/a/Orelode.Desktop")), QStringLiteral("/a/Orelode.Desktop"));
    EXPECT_EQ(desktopEntryFileName(QStringLiteral("/a/Orelode 1.2")), QStringLiteral("/a/Orelode 1.2.desktop"));
}

// A folder named Taken.desktop occupies the place where the file should go. The run still finishes
// and reaches the later messageBox, which is the only box recorded. The uninstall text stays the
// bare header, so a failed link leaves no line behind.
TEST(DesktopLink, ALinkThatCannotBeWrittenIsNotRecordedAndTheScriptGoesOn)
{
    const QString base = makeTestFolder(QStringLiteral("links-failing"));
    QDir().mkpath(base + QStringLiteral("/Taken.desktop/inside"));   // a folder where the file should go
    UninstallData uninstall;
    const MachineRun run = runMachineScript(uninstall, "createLink(" + scriptLiteral(base + QStringLiteral("/Taken.lnk"))
                                                           + ", \"/usr/bin/true\");\nmessageBox(\"after\");");
    EXPECT_EQ(run.result, ScriptRunResult::Finished);
    EXPECT_EQ(run.boxes, QStringList{QStringLiteral("Messagebox|after")});
    EXPECT_EQ(uninstall.text(), uninstallHeader());
}

} // namespace
