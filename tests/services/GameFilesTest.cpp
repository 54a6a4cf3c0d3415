// Finding the game's files beside the program, in an installed prefix and in the data folders.
#include "services/GameFiles.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// One case: the folders and empty files made under the case's own test folder, the program folder
// and data folders handed to gameFilesFolder, and the folder it must return, all as paths relative
// to that test folder.
struct Layout {
    const char *name;
    QStringList folders;      // made below the test folder
    QStringList files;        // made below the test folder, empty
    QString program;          // the program's folder
    QStringList data;         // the data folders, in their order
    QString expected;         // the folder found
};

} // namespace

TEST(GameFiles, FoundBesideTheProgramThenInTheSharedFolders)
{
    // A folder counts when it holds a sounds or hilfe folder: the program folder is checked first,
    // then each data folder with orelode appended, in the order given; when none qualifies the
    // program folder itself is returned, as the last case shows.
    const Layout layouts[] = {
        {"as built", {"build/bin/sounds", "build/bin/hilfe"}, {}, "build/bin", {}, "build/bin"},
        {"installed into a prefix", {"usr/bin", "usr/share/orelode/sounds", "usr/share/orelode/hilfe"}, {},
         "usr/bin", {"home/.local/share", "usr/share"}, "usr/share/orelode"},
        {"help pages alone are enough", {"opt/bin", "opt/share/orelode/hilfe"}, {}, "opt/bin", {}, "opt/share/orelode"},
        {"beside the program comes first", {"prefix/bin/sounds", "prefix/share/orelode/sounds"}, {},
         "prefix/bin", {}, "prefix/bin"},
        {"the user's data folder before the system's",
         {"bin", "home/.local/share/orelode/sounds", "usr/share/orelode/sounds"}, {},
         "bin", {"home/.local/share", "usr/share"}, "home/.local/share/orelode"},
        {"a file named like the folders does not count", {"bin", "usr/share/orelode/sounds"},
         {"bin/sounds", "bin/hilfe", "share/orelode"}, "bin", {"usr/share"}, "usr/share/orelode"},
        {"nothing anywhere leaves the program's folder", {"bin", "usr/share/orelode"}, {}, "bin",
         {"usr/share"}, "bin"},
    };
    for (const Layout &layout : layouts) {
        // Spaces become hyphens in the folder name; each layout gets its own folder, so one
        // layout's folders and files never show up in another.
        const QString root = makeTestFolder(QString::fromLatin1(layout.name).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QDir dir(root);
        for (const QString &folder : layout.folders)
            ASSERT_TRUE(dir.mkpath(folder)) << layout.name;
        for (const QString &file : layout.files) {
            QFile empty(dir.filePath(file));
            // The parent folder is made first, since opening for writing creates the file but not
            // its folders; the file is left empty.
            ASSERT_TRUE(dir.mkpath(QFileInfo(empty).path()) && empty.open(QIODevice::WriteOnly)) << layout.name;
        }
        QStringList data;
        // Data folders become absolute paths under the test folder, kept in the order the layout
        // gives them.
        for (const QString &folder : layout.data)
            data << dir.filePath(folder);
        EXPECT_EQ(gameFilesFolder(dir.filePath(layout.program), data).toStdString(),
                  dir.filePath(layout.expected).toStdString())
            << layout.name;
    }
}
