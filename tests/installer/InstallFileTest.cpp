// installFile and the uninstall data, run through real scripts against packages written byte by
// byte: folders made and recorded deepest first, exact bytes, replacing, backslash paths, a
// missing value, targets that cannot be written, and memory that does not grow with the value.
#include "MachineScript.h"
#include "PackageFixture.h"
#include "ProcessMemory.h"
#include "TestEnvironment.h"
#include "installer/PackageTree.h"
#include "installer/PackageWriter.h"
#include "installer/UninstallData.h"
#include "installer/xml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace fixture;

namespace {

// xml.files holds the attributes "bin" (binary bytes), "empty" (a value of no bytes), "text",
// and one without a name, reached by a path that ends in ".".
QByteArray filesPackage()
{
    // The Next flag chains each attribute to the one after it; the last attribute has no Next and
    // no Name. The explicit length 7 keeps the zero byte inside the "bin" value.
    return node(Children)
         + node(Name | Children, "xml")
         +   node(Name | Attributes, "files")
         +     node(Name | Value | Next, "bin", QByteArray("one\0\xFF\r\n", 7))
         +     node(Name | Value | Next, "empty", "")
         +     node(Name | Value | Next, "text", "new content")
         +     node(Value, {}, "nameless");
}

// Compares two files a piece at a time (reading them whole would itself grow the process, which
// later tests measure through their child processes).
bool sameContents(const QString &a, const QString &b)
{
    // The files are compared in chunks so that, for the 32 MiB payload, neither file is read whole
    // into memory.
    QFile left(a);
    QFile right(b);
    // Files of different sizes are rejected before any read.
    if (!left.open(QIODevice::ReadOnly) || !right.open(QIODevice::ReadOnly) || left.size() != right.size())
        return false;
    while (!left.atEnd()) {
        // Both files advance by the same 1 MiB per step, so each pair of chunks covers the same
        // offsets.
        if (left.read(1 << 20) != right.read(1 << 20))
            return false;
    }
    return true;
}

// package is reloaded from a freshly written files.kvsp before each test, and base is a fresh
// folder. uninstall collects the lines of every install() call within one test.
class InstallFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        package.LoadFromFile(writeFile(QStringLiteral("files.kvsp"), filesPackage()));
        base = makeTestFolder(QStringLiteral("install"));
    }

    // Passing backslashes asks scriptLiteral to write the target with backslashes.
    MachineRun install(const char *packagePath, const QString &target, bool backslashes = false)
    {
        return runMachineScript(package, uninstall,
                                QByteArray("installFile(\"") + packagePath + "\", " + scriptLiteral(target, backslashes) + ");");
    }

    TXML package;
    UninstallData uninstall;
    QString base;
};

// Three missing folders are created and recorded deepest first with trailing slashes, followed by
// the file under "[dateien]". The custom section then lists its lines in reverse order of adding,
// B before A. The uninstall file is saved through a backslash path.
TEST_F(InstallFile, ThreeFoldersDeepWithUninstallLinesSavedAsTheFileSays)
{
    const QString target = base + QStringLiteral("/a/b/c/one.bin");
    const QByteArray body = "installFile(\"xml.files.bin\", " + scriptLiteral(target) + ");\n"
                            "addToUninstallData(\"S\", \"A\");\n"
                            "addToUninstallData(\"S\", \"B\");\n"
                            "saveUninstallData(" + scriptLiteral(base + QStringLiteral("/uninstall.dat"), true) + ");";
    const MachineRun run = runMachineScript(package, uninstall, body);
    ASSERT_EQ(run.result, ScriptRunResult::Finished) << run.boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.boxes.isEmpty());
    EXPECT_EQ(fileBytes(target), QByteArray("one\0\xFF\r\n", 7));

    const QByteArray b = base.toLocal8Bit();
    // For example, a base of "/t" gives the lines "/t/a/b/c/", "/t/a/b/" and "/t/a/", in that
    // order.
    const QByteArray expected = uninstallHeader()
        + "[ordner]\r\n" + b + "/a/b/c/\r\n" + b + "/a/b/\r\n" + b + "/a/\r\n"
        + "[dateien]\r\n" + b + "/a/b/c/one.bin\r\n"
        + "[S]\r\nB\r\nA\r\n";
    EXPECT_EQ(fileBytes(base + QStringLiteral("/uninstall.dat")), expected);
    EXPECT_EQ(entryNames(base + QStringLiteral("/a/b/c")), QStringList{QStringLiteral("one.bin")});
}

// Each case removes the shared target first, so every run creates the file anew. The "empty" value
// still yields a file, with zero bytes.
TEST_F(InstallFile, WritesExactlyTheValuesBytes)
{
    struct Case { const char *path; QByteArray bytes; };
    const Case cases[] = {
        {"xml.files.bin", QByteArray("one\0\xFF\r\n", 7)},
        {"xml.files.BIN", QByteArray("one\0\xFF\r\n", 7)},   // attribute names ignore letter case
        {"xml.files.empty", QByteArray()},
        {"xml.files.text", "new content"},
        {"xml.files.", "nameless"},                          // an attribute without a name string
    };
    for (const Case &c : cases) {
        const QString target = base + QStringLiteral("/out.bin");
        QFile::remove(target);
        const MachineRun run = install(c.path, target);
        EXPECT_EQ(run.result, ScriptRunResult::Finished) << c.path;
        EXPECT_TRUE(QFileInfo(target).isFile()) << c.path;
        EXPECT_EQ(fileBytes(target), c.bytes) << c.path;
    }
}

// The older, longer content must not leave a tail behind the new bytes. base must hold only
// game.cfg, and only the file is recorded because base already existed.
TEST_F(InstallFile, ReplacesAnExistingFileWithoutLeavingATemporaryOne)
{
    const QString target = base + QStringLiteral("/game.cfg");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and much longer content");
    old.close();

    const MachineRun run = install("xml.files.text", target);
    EXPECT_EQ(run.result, ScriptRunResult::Finished);
    EXPECT_EQ(fileBytes(target), "new content");
    EXPECT_EQ(entryNames(base), QStringList{QStringLiteral("game.cfg")});
    EXPECT_EQ(uninstall.text(), uninstallHeader() + "[dateien]\r\n" + target.toLocal8Bit() + "\r\n");
}

TEST_F(InstallFile, BackslashPathsInstallWhereSlashesWould)
{
    const QString target = base + QStringLiteral("/Kerv/Orelode/readme.txt");
    const MachineRun run = install("xml.files.text", target, true);
    EXPECT_EQ(run.result, ScriptRunResult::Finished);
    EXPECT_EQ(fileBytes(target), "new content");
    EXPECT_EQ(entryNames(base), QStringList{QStringLiteral("Kerv")});
    // Recorded as written, with "/" and the folders ending in "/".
    const QByteArray b = base.toLocal8Bit();
    EXPECT_EQ(uninstall.text(), uninstallHeader() + "[ordner]\r\n" + b + "/Kerv/Orelode/\r\n" + b + "/Kerv/\r\n"
                                    + "[dateien]\r\n" + b + "/Kerv/Orelode/readme.txt\r\n");
}

// The missing attribute stops the run with a single "Fehler" box that quotes the path, so the
// later messageBox never runs. No folder "new" is made and no line is recorded.
TEST_F(InstallFile, APathWithoutAValueEndsTheRunNamingItAndMakesNothing)
{
    const QByteArray body = "installFile(\"xml.files.missing\", " + scriptLiteral(base + QStringLiteral("/new/x.bin")) + ");\n"
                            "messageBox(\"after\");";
    const MachineRun run = runMachineScript(package, uninstall, body);
    EXPECT_EQ(run.result, ScriptRunResult::RuntimeError);
    ASSERT_EQ(run.boxes.size(), 1);
    EXPECT_TRUE(run.boxes[0].startsWith(QStringLiteral("Fehler|installFile: "))) << run.boxes[0].toStdString();
    EXPECT_TRUE(run.boxes[0].contains(QStringLiteral("\"xml.files.missing\""))) << run.boxes[0].toStdString();
    EXPECT_TRUE(entryNames(base).isEmpty());
    EXPECT_EQ(uninstall.text(), uninstallHeader());

    // A malformed index is the same kind of error.
    const MachineRun malformed = install("xml.files[x].bin", base + QStringLiteral("/y.bin"));
    EXPECT_EQ(malformed.result, ScriptRunResult::RuntimeError);
    ASSERT_EQ(malformed.boxes.size(), 1);
    EXPECT_TRUE(malformed.boxes[0].startsWith(QStringLiteral("Fehler|installFile: ")));
}

// Every case stops the run with a box naming the target. A target ending in "/" keeps its newly
// made folders recorded, deepest first. The other cases make no folder, and none leaves a
// dot-named entry in the target's folder.
TEST_F(InstallFile, ATargetThatCannotBeWrittenEndsTheRunAndKeepsTheFoldersRecorded)
{
    struct Case {
        const char *what;
        QString target;
        QByteArray ordner;    // the folders it records, deepest first
    };
    std::vector<Case> cases = {
        {"no file name", base + QStringLiteral("/made/deeper/"),
         "[ordner]\r\n" + (base + QStringLiteral("/made/deeper/\r\n") + base + QStringLiteral("/made/\r\n")).toLocal8Bit()},
        {"below a file", base + QStringLiteral("/plain.txt/x.bin"), QByteArray()},
        {"a folder that is not empty", base + QStringLiteral("/dir/sub"), QByteArray()},
    };
    QDir().mkpath(base + QStringLiteral("/dir/sub/inside"));
    QFile plain(base + QStringLiteral("/plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The read-only case is added only for a non-root user.
    if (geteuid() != 0) {   // root writes into read-only folders
        const QString readOnly = base + QStringLiteral("/readonly");
        QDir().mkpath(readOnly);
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
        cases.push_back({"read-only folder", readOnly + QStringLiteral("/x.bin"), QByteArray()});
    }
    for (const Case &c : cases) {
        UninstallData data;
        const QByteArray body = "installFile(\"xml.files.text\", " + scriptLiteral(c.target) + ");\nmessageBox(\"after\");";
        const MachineRun run = runMachineScript(package, data, body);
        EXPECT_EQ(run.result, ScriptRunResult::RuntimeError) << c.what;
        ASSERT_EQ(run.boxes.size(), 1) << c.what;
        EXPECT_TRUE(run.boxes[0].startsWith(QStringLiteral("Fehler|installFile: "))) << c.what;
        EXPECT_TRUE(run.boxes[0].contains(c.target)) << c.what << ": " << run.boxes[0].toStdString();
        EXPECT_EQ(data.text(), uninstallHeader() + c.ordner) << c.what;
        // Nothing half-written is left behind.
        const QString folder = QFileInfo(c.target).path();
        for (const QString &entry : entryNames(folder))
            EXPECT_FALSE(entry.startsWith(QLatin1Char('.'))) << c.what << ": " << entry.toStdString();
    }
    // Write permission is restored so the folder can be removed afterwards. When the read-only
    // case was skipped, the path does not exist.
    QFile::setPermissions(base + QStringLiteral("/readonly"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(InstallFile, AnUninstallFileThatCannotBeCreatedEndsTheRun)
{
    const QString file = base + QStringLiteral("/no such folder/uninstall.dat");
    const MachineRun run = runMachineScript(package, uninstall, "saveUninstallData(" + scriptLiteral(file) + ");\nmessageBox(\"after\");");
    EXPECT_EQ(run.result, ScriptRunResult::RuntimeError);
    ASSERT_EQ(run.boxes.size(), 1);
    EXPECT_TRUE(run.boxes[0].startsWith(QStringLiteral("Fehler|saveUninstallData: "))) << run.boxes[0].toStdString();
    EXPECT_TRUE(run.boxes[0].contains(file));
}

// A 32 MiB payload is written as 32 blocks of 1 MiB, packaged and installed. The VmRSS figure, in
// KiB, must grow by less than 12 MiB during the run, and the copy must match the payload exactly.
TEST(InstallFileMemory, ALargeValueIsNotCopiedIntoMemory)
{
    // 32 << 20 is 33554432 bytes, so the loop below writes 32 blocks of 1 MiB.
    constexpr qint64 size = 32 << 20;
    const QString base = makeTestFolder(QStringLiteral("install-large"));
    const QString payload = base + QStringLiteral("/payload.bin");
    {
        QFile file(payload);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 k = 0; k < size / block.size(); ++k) {
            // k * 7 + 1 gives each block its own fill byte (1, 8, 15, ...), so a misplaced or
            // repeated block would fail sameContents.
            block.fill(static_cast<char>(k * 7 + 1));
            file.write(block);
        }
    }
    PackageTree tree;
    tree.setAttribute("xml.big.bin", PackageValue::fromFile(payload));
    savePackage(tree, base + QStringLiteral("/big.kvsp"));
    TXML package;
    package.LoadFromFile(base + QStringLiteral("/big.kvsp"));

    UninstallData uninstall;
    const QString target = base + QStringLiteral("/out/big.bin");
    const qint64 residentBefore = statusKiB("VmRSS");
    const MachineRun run = runMachineScript(package, uninstall, "installFile(\"xml.big.bin\", " + scriptLiteral(target) + ");");
    const qint64 residentGrowth = statusKiB("VmRSS") - residentBefore;
    EXPECT_EQ(run.result, ScriptRunResult::Finished);
    EXPECT_LT(residentGrowth, 12 * 1024) << "KiB";
    EXPECT_EQ(QFileInfo(target).size(), size);
    EXPECT_TRUE(sameContents(target, payload));
    // Removes the two 32 MiB files and the package.
    QDir(base).removeRecursively();
}

} // namespace

// Values that begin with the ELF header bytes or with "#!" are installed executable. Text that
// merely starts with "ELF" and an empty value are not.
TEST(InstallFileModes, ValuesThatStartLikeProgramsBecomeExecutable)
{
    const struct {
        const char *name;
        QByteArray bytes;
        bool executable;
    } cases[] = {
        {"elf", QByteArray("\x7f" "ELF\x02\x01\x01", 7), true},
        {"shell", "#!/bin/sh\necho hi\n", true},
        {"text", "ELF, but not a program", false},
        {"empty", "", false},
    };
    QByteArray package = node(Children) + node(Name | Children, "xml") + node(Name | Attributes, "files");
    for (size_t i = 0; i < std::size(cases); ++i)
        package += node(Name | Value | (i + 1 < std::size(cases) ? Next : 0), cases[i].name, cases[i].bytes);
    TXML files;
    files.LoadFromFile(writeFile(QStringLiteral("modes.kvsp"), package));
    const QString base = makeTestFolder(QStringLiteral("modes"));
    UninstallData uninstall;
    for (const auto &c : cases) {
        const QString target = base + QLatin1Char('/') + QString::fromLatin1(c.name);
        const MachineRun run = runMachineScript(files, uninstall,
                                                QByteArray("installFile(\"xml.files.") + c.name + "\", " + scriptLiteral(target) + ");");
        ASSERT_EQ(run.result, ScriptRunResult::Finished) << c.name;
        EXPECT_EQ(QFileInfo(target).isExecutable(), c.executable) << c.name;
        EXPECT_EQ(fileBytes(target), c.bytes) << c.name;
    }
}
