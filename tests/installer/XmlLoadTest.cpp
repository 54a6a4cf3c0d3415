// Loading packages: the byte layout, ignored bytes, damaged files and very deep or long trees.
#include "PackageFixture.h"
#include "TestEnvironment.h"
#include "installer/PackageError.h"
#include "installer/xml.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace fixture;

namespace {

// The message of the PackageError that loading `bytes` raises, or "" when it loads.
std::string loadError(const QByteArray &bytes, const QString &name = QStringLiteral("damaged.kvsp"))
{
    // Exceptions other than PackageError are not caught here, so they fail the calling test.
    TXML package;
    try {
        package.LoadFromFile(writeFile(name, bytes));
    } catch (const PackageError &error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST(XmlLoad, ReadsAPackageSpelledOutByteForByte)
{
    // A nameless root with one attribute "a" holding "b".
    const QByteArray bytes = QByteArray::fromHex(
        "000000000000000000000000000000000000000000000000" "00" "00" "00" "01" "00" "00" "000000000000000000000000"
        "000000000000000000000000000000000000000000000000" "01" "00" "01" "00" "00" "00" "000000000000000000000000"
        "0100000000000000" "61"
        "0100000000000000" "62");
    // Pinning the length catches a mistyped hex literal before any loading is done.
    ASSERT_EQ(bytes.size(), 102);
    TXML package;
    package.LoadFromFile(writeFile(QStringLiteral("tiny.kvsp"), bytes));
    EXPECT_EQ(package.GetString("a"), "b");
    // An attribute's Parent points back at the node that owns it.
    EXPECT_EQ(package.Root()->FirstAttribute->Parent, package.Root());
}

TEST(XmlLoad, IgnoresLinkAndReservedBytesAndTheRootsName)
{
    // Every ignored byte is garbage, flags are any non-zero byte, and the root has a name.
    const QByteArray bytes = record(Name | Attributes | Children, '\xA5', '\x80') + string("xml", '\xEE')
                           + record(Name | Value, '\x5A', '\x02') + string("k", '\x11') + string("v", '\x22')
                           + record(Name | Attributes, '\xFF', '\x7F') + string("program", '\x01')
                           + record(Name | Value, '\x33', '\x01') + string("text", '\x44') + string("main", '\x55');
    TXML package;
    package.LoadFromFile(writeFile(QStringLiteral("garbage.kvsp"), bytes));
    EXPECT_EQ(package.GetString("k"), "v");                      // an attribute of the root itself
    EXPECT_EQ(package.GetString("program.text"), "main");        // paths start among the root's children
    // The root's name is not a step in a path, so a path that starts with it finds nothing and
    // gives an empty result.
    EXPECT_EQ(package.GetString("xml.program.text"), QByteArray());
}

TEST(XmlLoad, IgnoresBytesAfterTheRootsLastNode)
{
    TXML package;
    package.LoadFromFile(writeFile(QStringLiteral("trailing.kvsp"), samplePackage() + "tail bytes"));
    // Bytes after the root's last node are not read; the sample package's two file elements still
    // count.
    EXPECT_EQ(package.CountElements("xml.binfiles.file"), 2);
}

TEST(XmlLoad, RefusesEveryTruncationOfAPackage)
{
    // The root's serialisation is the whole file, so every shorter prefix is incomplete.
    const QByteArray whole = samplePackage();
    // Every prefix from the empty one up to one byte short must fail with an offset in its
    // message.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        const std::string message = loadError(whole.first(length));
        EXPECT_NE(message.find("is damaged"), std::string::npos) << "length " << length << ": " << message;
        EXPECT_NE(message.find("byte offset"), std::string::npos) << "length " << length << ": " << message;
    }
    EXPECT_EQ(loadError(whole), "");
}

TEST(XmlLoad, NamesTheOffsetAndTheProblemOfADamagedPackage)
{
    struct Case { const char *what; QByteArray bytes; const char *expected; };
    // The messages show a node record of 42 bytes, so a first child follows at 42 and a sibling at
    // 84; string("x") takes an 8-byte header plus one byte, putting the promised attribute at 42 +
    // 9 = 51 and the value after string("n") there too.
    const Case cases[] = {
        {"empty file", {}, "the node record at byte offset 0 needs 42 bytes, but only 0 remain"},
        {"promised child missing", record(Children),
         "the node record at byte offset 42 (the first child announced by the node at byte offset 0) needs 42 bytes, but only 0 remain"},
        {"promised sibling cut short", record(Children) + record(Next) + QByteArray(10, 0),
         "the node record at byte offset 84 (the next sibling announced by the node at byte offset 42) needs 42 bytes, but only 10 remain"},
        {"promised attribute missing", record(Attributes | Name) + string("x"),
         "the node record at byte offset 51 (the first attribute announced by the node at byte offset 0)"},
        {"negative name length", record(Name) + stringHeader(-1) + "abc",
         "the name at byte offset 42 has a negative length (-1)"},
        {"value past the end", record(Name | Value) + string("n") + stringHeader(0x7FFFFFFF) + "abc",
         "the value at byte offset 51 claims 2147483647 bytes, but only 3 remain"},
        {"value header cut", record(Value) + QByteArray(5, 0),
         "the value at byte offset 42 needs an 8-byte length header, but only 5 bytes remain"},
        {"name runs one byte long", record(Name) + stringHeader(4) + "abc",
         "the name at byte offset 42 claims 4 bytes, but only 3 remain"},
    };
    for (const Case &c : cases) {
        const std::string message = loadError(c.bytes, QStringLiteral("case.kvsp"));
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
        // Every message names the file, whatever the fault.
        EXPECT_NE(message.find("case.kvsp"), std::string::npos) << c.what << ": " << message;
    }
}

TEST(XmlLoad, RandomlyDamagedPackagesLoadOrAreRefusedButNeverCrash)
{
    // A fixed seed repeats the same damaged variants on every run, so a failure can be reproduced.
    QRandomGenerator random(20240601);
    const QByteArray whole = samplePackage();
    int refused = 0;
    for (int variant = 0; variant < 1500; ++variant) {
        QByteArray bytes = whole;
        // Each variant gets one to three byte changes at random positions, which may hit the same
        // byte twice.
        for (int change = random.bounded(1, 4); change > 0; --change)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        TXML package;
        try {
            package.LoadFromFile(writeFile(QStringLiteral("random.kvsp"), bytes));
        } catch (const PackageError &) {
            ++refused;
            continue;
        }
        // Whatever tree came out, the lookups stay inside it.
        package.GetString("xml.binfiles.file[2].bin");
        package.CountElements("xml.binfiles.file");
        package.GetBitmap("xml.program.text");
    }
    // At least one of the damaged variants must be refused, so the check is not vacuous.
    EXPECT_GT(refused, 0);
}

TEST(XmlLoad, FailedLoadKeepsThePreviousTreeAndMissingFilesAreReported)
{
    TXML package;
    package.LoadFromFile(writeFile(QStringLiteral("good.kvsp"), samplePackage()));
    // The failed load must leave the earlier tree in place, which the next lookup reads.
    EXPECT_THROW(package.LoadFromFile(writeFile(QStringLiteral("bad.kvsp"), record(Children))), PackageError);
    EXPECT_EQ(package.GetString("xml.binfiles.file[2].id"), "second");

    // A missing file and a folder are both refused with a PackageError whose message names the
    // path.
    for (const QString &name : {testHome() + QStringLiteral("/missing.kvsp"), testHome()}) {
        try {
            package.LoadFromFile(name);
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const PackageError &error) {
            EXPECT_TRUE(error.message().contains(name)) << error.what();
        }
    }
    EXPECT_EQ(package.GetString("xml.program.text"), "int main() {}");
}

TEST(XmlLoad, DeepNestingAndLongListsDoNotUseTheCallStack)
{
    constexpr int Depth = 300000;
    // Elements nested Depth deep, each with a next sibling that follows only after everything
    // nested inside it, so the reader holds Depth promised siblings at once.
    QByteArray nested = node(Children);
    for (int level = 0; level < Depth; ++level)
        nested += node(Name | Children | Next, "d");
    nested += node(Name, "leaf");
    for (int level = 0; level < Depth; ++level)
        nested += node(Name, "s");

    TXML package;
    package.LoadFromFile(writeFile(QStringLiteral("nested.kvsp"), nested));
    const TXMLNode *element = package.Root();
    int depth = 0;
    // Walks down the chain of "d" elements, checking at each level that the promised sibling "s"
    // was attached beside it under the same parent.
    while (element->FirstChild && element->FirstChild->Name == "d") {
        element = element->FirstChild;
        ++depth;
        ASSERT_EQ(element->Next->Name, "s");
        ASSERT_EQ(element->Next->Parent, element->Parent);
    }
    EXPECT_EQ(depth, Depth);
    EXPECT_EQ(element->FirstChild->Name, "leaf");
    // Only the "s" beside the third-level "d" matches this path.
    EXPECT_EQ(package.CountElements("d.d.d.s"), 1);

    // Attributes nested inside attributes, and one long list of siblings.
    QByteArray attributes;
    for (int level = 0; level < Depth; ++level)
        attributes += node(Name | Attributes, "a");
    attributes += node(Name | Value, "z", "deepest");
    package.LoadFromFile(writeFile(QStringLiteral("attributes.kvsp"), attributes));
    EXPECT_EQ(package.GetString("A"), QByteArray());
    // The outermost "a" is found among the root's attributes even though 300000 more lie nested
    // inside it.
    EXPECT_NE(package.findAttribute("a"), nullptr);

    QByteArray list = node(Children);
    for (int sibling = 0; sibling < Depth; ++sibling)
        list += node(Name | (sibling + 1 < Depth ? Next : 0u), sibling % 2 ? "f" : "g");
    package.LoadFromFile(writeFile(QStringLiteral("list.kvsp"), list));
    EXPECT_EQ(package.CountElements("f"), Depth / 2);
    // No node in the list has attributes, so a lookup that runs far down the list must come back
    // empty.
    EXPECT_EQ(package.findAttribute(QByteArray("g[") + QByteArray::number(Depth / 2) + "].x"), nullptr);
}
