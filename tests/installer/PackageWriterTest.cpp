// The package writer: its bytes against hand-written fixtures, paths that create elements,
// atomic saving, sparse payloads and trees deeper than any call stack.
#include "PackageFixture.h"
#include "TestEnvironment.h"
#include "installer/PackageError.h"
#include "installer/PackageWriter.h"
#include "installer/xml.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace fixture;

namespace {

// Writes the tree into an in-memory buffer, a device that is not a file, and returns its bytes.
QByteArray written(const PackageTree &tree)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    writePackage(tree, out);
    return out.data();
}

// A file that cannot be read gives the marker text, which never equals an expected package.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Appends a new file element under xml.binfiles on every call, creating xml.binfiles the first
// time. id is set before bin, the order the sample layout expects.
void addFile(PackageTree &tree, const QByteArray &id, PackageValue bin)
{
    PackageBuildNode &file = tree.element("xml.binfiles").appendChild("file");
    file.setAttribute("id", PackageValue::fromBytes(id));
    file.setAttribute("bin", std::move(bin));
}

} // namespace

TEST(PackageWriter, WritesTheSampleLayoutByteForByte)
{
    PackageTree tree;
    tree.setAttribute("xml.program.TEXT", PackageValue::fromBytes("int main() {}"));
    // fromFile reads the file's bytes only when the package is written, as the removal of a
    // payload further down shows.
    addFile(tree, "first", PackageValue::fromFile(writeFile(QStringLiteral("one.bin"), QByteArray("one\0\xFF", 5))));
    // The element other between the two files must not change the numbering of the file elements.
    tree.element("xml.binfiles").appendChild("other").setAttribute("id", PackageValue::fromBytes("between"));
    addFile(tree, "second", PackageValue::fromBytes("two"));

    EXPECT_EQ(written(tree), samplePackage());
    // packageSize predicts the byte count without writing anything.
    EXPECT_EQ(packageSize(tree), samplePackage().size());
    const QString path = testHome() + QStringLiteral("/sample-out.kvsp");
    // Saving to a path must give the same bytes as writing into a buffer.
    savePackage(tree, path);
    EXPECT_EQ(fileBytes(path), samplePackage());
}

TEST(PackageWriter, PathsCreateElementsAndReplaceAttributesAsTheReaderFindsThem)
{
    PackageTree tree;
    // b[1] and then b[2] create the elements in order; an index may reach at most one past the
    // last existing element.
    tree.setAttribute("xml.a.b[1].x", PackageValue::fromBytes("1"));
    tree.setAttribute("xml.a.b[2].x", PackageValue::fromBytes("2"));
    tree.setAttribute("xml.a.b.X", PackageValue::fromBytes("one"));      // replaces x of b[1]
    // xml.a[1] names the same element as xml.a, so no second a is made.
    tree.setAttribute("xml.a[1].c.y", PackageValue::fromBytes(""));
    // A path with a single part puts the attribute on the unnamed root itself.
    tree.setAttribute("top", PackageValue::fromBytes("on the root"));
    EXPECT_THROW(tree.setAttribute("xml.a.b[4].x", PackageValue::fromBytes("skips b[3]")), PackageError);
    // Indexes start at 1, so 0 is refused just like a skipped or non-numeric index.
    EXPECT_THROW(tree.setAttribute("xml.a.b[0].x", PackageValue::fromBytes("")), PackageError);
    EXPECT_THROW(tree.setAttribute("xml.a.b[x].x", PackageValue::fromBytes("")), PackageError);
    // element() checks its path the same way and refuses a blank index.
    EXPECT_THROW(tree.element("xml.q[ ]"), PackageError);

    TXML package;
    package.LoadFromFile(writeFile(QStringLiteral("paths.kvsp"), written(tree)));
    EXPECT_EQ(package.GetString("xml.a.b[1].x"), "one");
    EXPECT_EQ(package.GetString("xml.a.b[2].x"), "2");
    EXPECT_EQ(package.CountElements("xml.a.b"), 2);
    EXPECT_EQ(package.CountElements("xml.a"), 1);
    EXPECT_EQ(package.CountElements("xml.a.c"), 1);
    EXPECT_NE(package.findAttribute("xml.a.c.y"), nullptr);
    EXPECT_EQ(package.GetString("top"), "on the root");
    // The root attribute is the root's first attribute, and the root still has no name.
    EXPECT_EQ(package.Root()->FirstAttribute->Name, "top");
    EXPECT_FALSE(package.Root()->HasName);
}

TEST(PackageWriter, FailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    const QString folder = makeTestFolder(QStringLiteral("atomic"));
    const QString target = folder + QStringLiteral("/setup.kvsp");
    const QString payload = folder + QStringLiteral("/payload.bin");
    // An old package that every failed save below must leave in place.
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old package");
    old.close();

    {   // The payload disappears between planning and writing.
        QFile file(payload);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3 << 20, 'p'));
        file.close();
        PackageTree tree;
        addFile(tree, "gone", PackageValue::fromFile(payload));
        // Removed after fromFile has taken the path, before saving.
        ASSERT_TRUE(QFile::remove(payload));
        EXPECT_THROW(savePackage(tree, target), PackageError);
    }
    {   // The payload grows while it is being read.
        QFile file(payload);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, 'a'));
        file.flush();
        PackageTree tree;
        // fromFile sees 100 bytes; the 4 written afterwards make 104, and the save must refuse the
        // changed file.
        addFile(tree, "grows", PackageValue::fromFile(payload));
        file.write("more");
        file.close();
        try {
            savePackage(tree, target);
            ADD_FAILURE() << "a payload that changed was packed";
        } catch (const PackageError &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("changed"))) << error.what();
        }
        QFile::remove(payload);
    }
    EXPECT_EQ(fileBytes(target), "old package");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("setup.kvsp")});

    PackageTree tree;
    // Saving into a folder that does not exist fails.
    EXPECT_THROW(savePackage(tree, folder + QStringLiteral("/no/such/folder.kvsp")), PackageError);
    // fromFile refuses a folder or a missing file at once, before any save.
    EXPECT_THROW(PackageValue::fromFile(folder), PackageError);
    EXPECT_THROW(PackageValue::fromFile(folder + QStringLiteral("/missing")), PackageError);
}

TEST(PackageWriter, HolesOfSparsePayloadsStayHolesAndReadBackAsZeros)
{
    constexpr qint64 MiB = 1 << 20;
    // Data at the start, in the middle and nowhere near the end: the rest is holes.
    const QString sparse = testHome() + QStringLiteral("/sparse.bin");
    QFile file(sparse);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // resize makes 40 MiB of holes and leaves the position at 0, so "start" lands at offset 0.
    ASSERT_TRUE(file.resize(40 * MiB));
    file.write("start");
    file.seek(20 * MiB + 3);
    file.write(QByteArray(3 * MiB, 'm'));
    file.close();
    // The expected value: 40 MiB of zeros, "start" at offset 0, and 3 MiB of 'm' from 20 MiB + 3.
    QByteArray expected(40 * MiB, '\0');
    expected.replace(0, 5, "start");
    expected.replace(20 * MiB + 3, 3 * MiB, QByteArray(3 * MiB, 'm'));

    PackageTree tree;
    addFile(tree, "sparse", PackageValue::fromFile(sparse));
    addFile(tree, "dense", PackageValue::fromFile(writeFile(QStringLiteral("dense.bin"), "dense bytes")));
    tree.setAttribute("xml.tail.bin", PackageValue::fromFile(sparse));   // the package ends in a hole
    const QString path = testHome() + QStringLiteral("/sparse.kvsp");
    savePackage(tree, path);

    TXML package;
    package.LoadFromFile(path);
    // The size on disk matches the prediction, even though the package ends in a hole.
    EXPECT_EQ(package.fileSize(), packageSize(tree));
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing 40 MiB values.
    EXPECT_TRUE(package.GetString("xml.binfiles.file[1].bin") == expected);
    EXPECT_EQ(package.GetString("xml.binfiles.file[2].bin"), "dense bytes");
    EXPECT_TRUE(package.GetString("xml.tail.bin") == expected);
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    // st_blocks counts 512-byte units. Two copies hold about 6 MiB of data in over 80 MiB of
    // length, so less than 16 MiB allocated means the holes stayed holes.
    EXPECT_LT(status.st_blocks * 512, 16 * MiB) << "the holes were written out";

    // The same tree written to a device that is no file comes out byte for byte the same.
    EXPECT_TRUE(written(tree) == fileBytes(path));
}

TEST(PackageWriter, TreesDeeperThanTheCallStackAreWrittenAndFreed)
{
    // 200,000 nested elements named d below xml; the path is "xml" plus 200,000 copies of ".d",
    // which is 400,003 bytes.
    constexpr int Depth = 200000;
    QByteArray path = "xml";
    for (int level = 0; level < Depth; ++level)
        path += ".d";
    {
        PackageTree tree;
        // Writing, reading back and destroying the tree at the end of this block must all cope
        // with 200,001 nested levels.
        tree.setAttribute(path + ".leaf", PackageValue::fromBytes("deep"));
        TXML package;
        package.LoadFromFile(writeFile(QStringLiteral("deep-written.kvsp"), written(tree)));
        EXPECT_EQ(package.GetString(path + ".leaf"), "deep");
    }   // the tree is freed here
}
