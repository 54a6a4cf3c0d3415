// The script functions that read the package, run through real scripts against packages written
// byte by byte: found and missing values, indices, letter case, long and huge values, and
// malformed paths that are reported while the script goes on.
#include "PackageFixture.h"
#include "ProcessMemory.h"
#include "TestEnvironment.h"
#include "installer/PackageTree.h"
#include "installer/PackageWriter.h"
#include "installer/ScriptHostPackage.h"
#include "installer/ScriptHostRun.h"
#include "installer/xml.h"
#include "platform/Codec.h"
#include "platform/MessageRecorder.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

using namespace fixture;

namespace {

// Runs `body` as the body of main with the package functions on `package`; returns every box
// as "caption|text".
QStringList runWithPackage(const TXML &package, const QByteArray &body)
{
    MessageRecorder recorder;
    ScriptHostRun run;
    installPackageScriptFunctions(run.host(), package);
    const QByteArray script = "void main()\n{\n" + body + "\n}\n";
    EXPECT_EQ(runScript(run, script), ScriptRunResult::Finished) << script.constData();
    return recorder.boxes();
}

// The one box that shows `expression`.
QString shown(const TXML &package, const QByteArray &expression)
{
    const QStringList boxes = runWithPackage(package, "messageBox(" + expression + ");");
    return boxes.size() == 1 ? boxes.first() : boxes.join(QStringLiteral(" / "));
}

class ScriptHostPackage : public ::testing::Test
{
protected:
    void SetUp() override { package.LoadFromFile(writeFile(QStringLiteral("sample.kvsp"), samplePackage())); }
    TXML package;
};

TEST_F(ScriptHostPackage, TakesItsPlacesInTheRegistrationTable)
{
    ScriptHostRun run;
    installPackageScriptFunctions(run.host(), package);
    ASSERT_TRUE(run.load("void main() {}"));
    QStringList table;
    for (const TCFunction &f : run.interpreter().FunctionTable()) {
        QStringList params;
        for (const TCParam &p : f.Params)
            params << QString::fromLatin1(p.Name) + QLatin1Char(':') + QString::number(p.ParamType);
        table << QString::fromLatin1(f.Name) + QLatin1Char('(') + params.join(QLatin1Char(',')) + QLatin1Char(')') +
                     QString::number(f.ResultType);
    }
    const QString joined = table.join(QLatin1Char(' '));
    EXPECT_TRUE(joined.contains(QStringLiteral("gettickcount()40 getTokenNumber(s1:42)40 getStringFromXML(s1:42)42 "
                                               "getFileSizeFromXML(s1:42)40 MD5(text:42)42")))
        << joined.toStdString();
}

TEST_F(ScriptHostPackage, StringsAndSizesOfTheValuesThatPathsReach)
{
    // The sample: xml.program with the attribute TEXT; xml.binfiles with file, other, file.
    struct Case { const char *path; const char *text; int size; };
    const Case cases[] = {
        {"xml.program.text", "int main() {}", 13},
        {"xml.program.Text", "int main() {}", 13},   // attribute names ignore letter case
        {"XML.program.text", "", -1},                // element names keep it
        {"xml.Program.text", "", -1},
        {"xml.binfiles.file.id", "first", 5},
        {"xml.binfiles.file[1].id", "first", 5},
        {"xml.binfiles.file[2].id", "second", 6},    // the third child, the second named file
        {"xml.binfiles.file[ 2 ].id", "second", 6},
        {"xml.binfiles.file[2].bin", "two", 3},
        {"xml.binfiles.file[1].bin", nullptr, 5},    // holds a NUL and a byte above 127
        {"xml.binfiles.other.id", "between", 7},
        {"xml.binfiles.file[3].id", "", -1},
        {"xml.binfiles.file[0].id", "", -1},
        {"xml.binfiles.file[-1].id", "", -1},
        {"xml.binfiles.file.name", "", -1},
        {"xml.binfiles.file", "", -1},               // an element is not an attribute
        {"xml.program", "", -1},
        {"", "", -1},
    };
    for (const Case &c : cases) {
        const QByteArray path = QByteArray("\"") + c.path + "\"";
        EXPECT_EQ(shown(package, "inttostr(getFileSizeFromXML(" + path + "))").toStdString(),
                  "Messagebox|" + std::to_string(c.size)) << c.path;
        if (c.text) {
            EXPECT_EQ(shown(package, "getStringFromXML(" + path + ")").toStdString(),
                      std::string("Messagebox|") + c.text) << c.path;
        }
    }
}

TEST_F(ScriptHostPackage, CountsElementsNamedLikeTheLastComponent)
{
    struct Case { const char *path; int count; };
    const Case cases[] = {
        {"xml.binfiles.file", 2},
        {"xml.binfiles.other", 1},
        {"xml.binfiles.File", 0},       // compared with letter case
        {"xml.binfiles.file[2]", 0},    // the last component is compared whole
        {"xml.binfiles", 1},
        {"xml", 1},                     // under the root
        {"xml.program.text", 0},        // attributes are not elements
        {"xml.nothing.file", 0},
        {"XML.binfiles.file", 0},
        {"", 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(shown(package, QByteArray("inttostr(getTokenNumber(\"") + c.path + "\"))").toStdString(),
                  "Messagebox|" + std::to_string(c.count)) << c.path;
    }
}

TEST(ScriptHostPackageBytes, NamesAndValuesAreWindows1252Bytes)
{
    // An element and an attribute named with bytes above 127; the attribute name matches in
    // either letter case of its accented letter.
    const QByteArray bytes = node(Children)
        + node(Name | Children, "xml")
        +   node(Name | Attributes, "\xC4nderung")
        +     node(Name | Value, "sch\xF6n", "gr\xFC\xDF" "e \x80");
    TXML package;
    package.LoadFromFile(writeFile(QStringLiteral("accents.kvsp"), bytes));
    const QString expected = QStringLiteral("Messagebox|grüße €");
    EXPECT_EQ(shown(package, "getStringFromXML(\"xml.\xC4nderung.sch\xF6n\")"), expected);
    EXPECT_EQ(shown(package, "getStringFromXML(\"xml.\xC4nderung.SCH\xD6N\")"), expected);
    EXPECT_EQ(shown(package, "getStringFromXML(\"xml.\xE4nderung.sch\xF6n\")"), QStringLiteral("Messagebox|"));
    EXPECT_EQ(shown(package, "inttostr(getTokenNumber(\"xml.\xC4nderung\"))"), QStringLiteral("Messagebox|1"));
}

TEST_F(ScriptHostPackage, MalformedIndicesAreReportedAndTheScriptGoesOn)
{
    struct Case { const char *call; const char *result; const char *box; };
    const Case cases[] = {
        {"getStringFromXML(\"xml.binfiles.file[x].id\")", "",
         "getStringFromXML: The index \"x\" in the package path \"xml.binfiles.file[x].id\" is not a whole number."},
        {"inttostr(getFileSizeFromXML(\"xml.binfiles.file[].bin\"))", "-1",
         "getFileSizeFromXML: The index \"\" in the package path \"xml.binfiles.file[].bin\" is not a whole number."},
        // A step that finds nothing does not hide a malformed index after it.
        {"inttostr(getTokenNumber(\"xml.nothing.file[1x].file\"))", "0",
         "getTokenNumber: The index \"1x\" in the package path \"xml.nothing.file[1x].file\" is not a whole number."},
        {"inttostr(getTokenNumber(\"xml.binfiles[99999999999].file\"))", "0",
         "getTokenNumber: The index \"99999999999\" in the package path \"xml.binfiles[99999999999].file\" is too large."},
    };
    for (const Case &c : cases) {
        const QStringList boxes =
            runWithPackage(package, QByteArray("messageBox(\"[\" + ") + c.call + " + \"]\"); messageBox(\"after\");");
        EXPECT_EQ(boxes.join(QLatin1Char('\n')).toStdString(),
                  std::string("Fehler|") + c.box + "\nMessagebox|[" + c.result + "]\nMessagebox|after")
            << c.call;
    }
}

TEST_F(ScriptHostPackage, LongValuesAreCutToWhatAScriptStringHolds)
{
    PackageTree tree;
    const QByteArray text = QByteArray(250, 'a') + "bcdefghij";
    tree.setAttribute("xml.long.text", PackageValue::fromBytes(text));
    const QString path = testHome() + QStringLiteral("/long.kvsp");
    savePackage(tree, path);
    TXML longPackage;
    longPackage.LoadFromFile(path);
    EXPECT_EQ(shown(longPackage, "getStringFromXML(\"xml.long.text\")"),
              QStringLiteral("Messagebox|") + QString::fromLatin1(text.first(255)));
    EXPECT_EQ(shown(longPackage, "inttostr(getFileSizeFromXML(\"xml.long.text\"))"), QStringLiteral("Messagebox|259"));
}

TEST(ScriptHostPackageLarge, TheLargestValueIsSizedAndReadWithoutCopyingIt)
{
    // A sparse payload of 2^31 - 1 bytes, the most a package value holds: its size still fits the
    // script's int, and reading it as a string touches only its first bytes.
    const QString payload = testHome() + QStringLiteral("/huge.bin");
    {
        QFile file(payload);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(0x7FFFFFFF));
        file.write("head");
    }
    PackageTree tree;
    tree.setAttribute("xml.binfiles.file.bin", PackageValue::fromFile(payload));
    const QString path = testHome() + QStringLiteral("/huge.kvsp");
    savePackage(tree, path);
    QFile::remove(payload);

    TXML package;
    package.LoadFromFile(path);
    const qint64 heapBefore = statusKiB("RssAnon");
    const QStringList boxes = runWithPackage(package,
        "messageBox(inttostr(getFileSizeFromXML(\"xml.binfiles.file.bin\")));"
        "string s; s = getStringFromXML(\"xml.binfiles.file.bin\");"
        "messageBox(replace(s, chr(0), \"\"));");
    EXPECT_EQ(boxes.join(QLatin1Char(' ')).toStdString(), "Messagebox|2147483647 Messagebox|head");
    EXPECT_LT(statusKiB("RssAnon") - heapBefore, 16 * 1024) << "KiB of heap for reading the value";
}

TEST(ScriptHostPackageNone, WithoutALoadedPackageEveryPathLeadsNowhere)
{
    TXML empty;
    EXPECT_EQ(runWithPackage(empty, "messageBox(\"[\" + getStringFromXML(\"xml.program.text\") + \"]\");"
                                    "messageBox(inttostr(getFileSizeFromXML(\"xml.program.text\")));"
                                    "messageBox(inttostr(getTokenNumber(\"xml\")));")
                  .join(QLatin1Char(' '))
                  .toStdString(),
              "Messagebox|[] Messagebox|-1 Messagebox|0");
}

} // namespace
