// Path lookups of the package reader on packages written byte by byte.
#include "PackageFixture.h"
#include "installer/PackageError.h"
#include "installer/xml.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace fixture;

namespace {

// Each test gets a reader freshly loaded from the sample package and reads it through dotted
// paths, in which every component but the last names an element and the last names an attribute.
class XmlLookup : public ::testing::Test
{
protected:
    // SetUp runs before every TEST_F body, so no test sees what another did to its reader.
    void SetUp() override { package.LoadFromFile(writeFile(QStringLiteral("sample.kvsp"), samplePackage())); }

    TXML package;
};

} // namespace

// The first two paths differ only in the attribute's letter case and both match; changing an
// element's case finds nothing, which GetString reports as an empty array rather than as an error.
TEST_F(XmlLookup, AttributeNamesIgnoreCaseButElementNamesKeepIt)
{
    EXPECT_EQ(package.GetString("xml.program.text"), "int main() {}");
    EXPECT_EQ(package.GetString("xml.program.Text"), "int main() {}");
    EXPECT_EQ(package.GetString("XML.program.text"), QByteArray());
    EXPECT_EQ(package.GetString("xml.Program.text"), QByteArray());
    // findAttribute gives nullptr where GetString gives an empty array, so it, like valueSize, can
    // tell a missing attribute from one whose value is empty.
    EXPECT_EQ(package.findAttribute("XML.program.text"), nullptr);
}

// Indexes count from 1 among siblings of the same name only: binfiles holds file, other, file, so
// file[2] is its third child. Blanks, a tab and a leading plus are accepted inside the brackets,
// no index means 1, and index 3, 0 or -1 or a name in other case finds nothing.
TEST_F(XmlLookup, IndexCountsOnlySiblingsOfTheSameName)
{
    struct Case { const char *path; QByteArray id; };
    const Case cases[] = {
        {"xml.binfiles.file[2].id", "second"},      // the third child: "other" stands between
        {"xml.binfiles.file[ 2 ].id", "second"},
        {"xml.binfiles.file[\t2 ].id", "second"},
        {"xml.binfiles.file[+2].id", "second"},
        {"xml.binfiles.file.id", "first"},
        {"xml.binfiles.file[1].id", "first"},
        {"xml.binfiles.file[1]junk.id", "first"},   // text after "]" plays no part
        {"xml.binfiles.file[2.id", "first"},        // no "]": the index stays 1, the name ends at "["
        {"xml.binfiles.other.id", "between"},
        {"xml.binfiles.file[3].id", {}},
        {"xml.binfiles.file[0].id", {}},
        {"xml.binfiles.file[-1].id", {}},
        {"xml.binfiles.File.id", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(package.GetString(c.path), c.id) << c.path;
}

// A bad index throws PackageError from GetString, CountElements and GetStream alike, with the full
// path in the message; a number too large to read counts as bad, not as a missing element. The
// index is parsed even after "nothing" failed to match, so the error does not depend on what the
// package holds.
TEST_F(XmlLookup, MalformedIndexIsAnErrorNamingThePathEvenBehindAFailedStep)
{
    const char *paths[] = {
        "xml.binfiles.file[x].bin",
        "xml.binfiles.file[].bin",
        "xml.binfiles.file[ ].bin",
        "xml.binfiles.file[2x].bin",
        "xml.binfiles.file[99999999999].bin",
        "nothing.binfiles.file[x].bin",   // the lookup fails at "nothing", the index is still read
    };
    for (const char *path : paths) {
        try {
            package.GetString(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const PackageError &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(path))) << error.what();
        }
        EXPECT_THROW(package.CountElements(path), PackageError) << path;
        EXPECT_THROW(package.GetStream(path), PackageError) << path;
    }
    // In the last component, "[" and "]" are part of the attribute name.
    EXPECT_NO_THROW(package.GetString("xml.binfiles.file[x]"));
}

// CountElements walks down every component but the last, honouring their indexes, then counts the
// children of the element reached whose name equals the last component; one component counts under
// the root, and a failed step gives 0.
TEST_F(XmlLookup, CountElementsCountsSameNamedChildrenOfTheElementReached)
{
    EXPECT_EQ(package.CountElements("xml.binfiles.file"), 2);
    EXPECT_EQ(package.CountElements("xml.binfiles.other"), 1);
    EXPECT_EQ(package.CountElements("xml.binfiles.File"), 0);
    EXPECT_EQ(package.CountElements("xml"), 1);                    // one component: under the root
    EXPECT_EQ(package.CountElements("xml.nothing.file"), 0);
    EXPECT_EQ(package.CountElements("xml.binfiles.file[2]"), 0);   // the last component is compared whole
    // An index in a middle component selects as usual, here the only binfiles.
    EXPECT_EQ(package.CountElements("xml.binfiles[1].file"), 2);
}

// The value holds a NUL and a 0xFF byte, five bytes in all, and every accessor returns all of
// them, so values are byte arrays rather than terminated strings. A missing attribute gives a null
// stream and size -1; writeValue copies into an open device and returns false when the path finds
// nothing.
TEST_F(XmlLookup, StreamIsTheValueBytesFromPositionZero)
{
    std::unique_ptr<QIODevice> stream = package.GetStream("xml.binfiles.file[1].bin");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->pos(), 0);
    EXPECT_EQ(stream->size(), 5);
    EXPECT_EQ(stream->readAll(), QByteArray("one\0\xFF", 5));
    EXPECT_EQ(package.GetString("xml.binfiles.file[1].bin"), QByteArray("one\0\xFF", 5));
    EXPECT_EQ(package.valueSize("xml.binfiles.file[1].bin"), 5);
    EXPECT_EQ(package.GetStream("xml.binfiles.file[1].nothing"), nullptr);
    EXPECT_EQ(package.valueSize("xml.binfiles.file[1].nothing"), -1);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_TRUE(package.writeValue("xml.binfiles.file[2].bin", out));
    EXPECT_EQ(out.data(), "two");
    EXPECT_FALSE(package.writeValue("xml.binfiles.file[3].bin", out));
}

// Links run both ways: the root has no name and no parent, and each element and attribute points
// back to the node holding it. In the sample binfiles is the second child of xml, and the second
// file is the last child of binfiles.
TEST_F(XmlLookup, LinksAreSetByTheReader)
{
    const TXMLNode *root = package.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->HasName);
    EXPECT_EQ(root->Parent, nullptr);
    const TXMLNode *xml = root->FirstChild;
    EXPECT_EQ(xml->Name, "xml");
    EXPECT_EQ(xml->Parent, root);
    const TXMLNode *binfiles = xml->FirstChild->Next;
    EXPECT_EQ(binfiles->Name, "binfiles");
    EXPECT_EQ(binfiles->Parent, xml);   // a sibling has the parent of the node before it
    const TXMLNode *secondFile = binfiles->FirstChild->Next->Next;
    EXPECT_EQ(secondFile->FirstAttribute->Parent, secondFile);
    EXPECT_EQ(secondFile->FirstAttribute->Next->Parent, secondFile);
    EXPECT_EQ(secondFile->Next, nullptr);
}

// The structure comes from the flags given to node; the indentation only mirrors them.
TEST(XmlValues, EmptyAndMissingValuesAndNamesAboveAscii)
{
    const QByteArray bytes =
        node(Children)
        + node(Name | Children, "xml")
        +   node(Name | Attributes | Next, "gr\xF6\xDF" "e")                       // "große" in Windows-1252
        +     node(Name | Value | Next, "\xE4nderung", "")                        // "änderung", empty value
        +     node(Name | Next, "novalue")                                         // no value string at all
        +     node(Name | Value | Next, "a[1]", "brackets")
        +     node(Value, {}, "nameless")
        +   node(Attributes, {}, {})                                               // an element without a name
        +     node(Name | Value, "x", "under a nameless element");
    TXML package;
    package.LoadFromFile(writeFile(QStringLiteral("values.kvsp"), bytes));

    // Element names match byte for byte; attribute names through the Windows-1252 capitals.
    EXPECT_EQ(package.GetString("xml.gr\xF6\xDF" "e.a[1]"), "brackets");
    // The element name with its letters made capital finds nothing, and so does one with a single
    // byte changed, while the attribute name in capitals is found.
    EXPECT_EQ(package.findAttribute("xml.GR\xD6\xDF" "E.a[1]"), nullptr);
    EXPECT_EQ(package.findAttribute("xml.gro\xDF" "e.a[1]"), nullptr);
    EXPECT_NE(package.findAttribute("xml.gr\xF6\xDF" "e.\xC4NDERUNG"), nullptr);

    // An empty value and a node with no value at all read the same: empty string, size 0, a
    // non-null empty stream and a null bitmap, unlike a missing attribute with its -1 and nullptr.
    const char *empties[] = {"xml.gr\xF6\xDF" "e.\xE4nderung", "xml.gr\xF6\xDF" "e.novalue"};
    for (const char *path : empties) {
        EXPECT_EQ(package.GetString(path), QByteArray()) << path;
        EXPECT_EQ(package.valueSize(path), 0) << path;
        std::unique_ptr<QIODevice> stream = package.GetStream(path);
        ASSERT_NE(stream, nullptr) << path;
        EXPECT_EQ(stream->size(), 0);
        EXPECT_TRUE(package.GetBitmap(path).isNull());
    }
    // An absent name is the empty name: an empty path component finds it.
    EXPECT_EQ(package.GetString("xml.gr\xF6\xDF" "e."), "nameless");
    // An empty middle component selects the nameless element the same way.
    EXPECT_EQ(package.GetString("xml..x"), "under a nameless element");
}

// Qt writes a 3 by 2 picture as BMP bytes that become an attribute's value; one corner pixel of
// another colour catches a decode that flips or shifts the picture. "xml.BMP" also shows attribute
// names folding case; a value that is no image and a missing attribute both give a null QImage.
TEST(XmlValues, BitmapIsDecodedFromTheBmpBytes)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    picture.setPixelColor(2, 1, QColor(250, 0, 5));
    QBuffer bmp;
    bmp.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&bmp, "BMP"));

    const QByteArray bytes = node(Children) + node(Name | Attributes, "xml")
                           + node(Name | Value | Next, "bmp", bmp.data())
                           + node(Name | Value, "text", "not a picture");
    TXML package;
    package.LoadFromFile(writeFile(QStringLiteral("bitmap.kvsp"), bytes));
    const QImage read = package.GetBitmap("xml.BMP");
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), QSize(3, 2));
    EXPECT_EQ(read.pixelColor(2, 1), QColor(250, 0, 5));
    EXPECT_EQ(read.pixelColor(0, 0), QColor(10, 200, 30));
    EXPECT_TRUE(package.GetBitmap("xml.text").isNull());
    EXPECT_TRUE(package.GetBitmap("xml.nothing").isNull());
}

// A reader that never loaded finds nothing without error, yet a malformed index still throws,
// since the path is parsed before any node is looked at. A package without binfiles gives 0 and
// empty values for paths into it while its other values read normally.
TEST(XmlValues, PackageWithoutBinfilesAndUnloadedReaderFindNothing)
{
    TXML unloaded;
    EXPECT_EQ(unloaded.Root(), nullptr);
    EXPECT_EQ(unloaded.GetString("xml.program.text"), QByteArray());
    EXPECT_EQ(unloaded.CountElements("xml"), 0);
    EXPECT_EQ(unloaded.GetStream("xml.program.text"), nullptr);
    EXPECT_THROW(unloaded.GetString("xml.file[x].id"), PackageError);

    TXML package;
    package.LoadFromFile(writeFile(QStringLiteral("nobin.kvsp"),
                                   node(Children) + node(Name | Children, "xml")
                                   + node(Name | Attributes, "program") + node(Name | Value, "text", "x")));
    EXPECT_EQ(package.CountElements("xml.binfiles.file"), 0);
    EXPECT_EQ(package.GetString("xml.binfiles.file[1].id"), QByteArray());
    EXPECT_EQ(package.GetString("xml.program.text"), "x");
}
