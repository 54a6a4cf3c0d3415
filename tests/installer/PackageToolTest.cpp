// kvsp, the packing tool, run as a program: exact package bytes, the listing, lookups, errors
// that leave nothing behind, and a round trip of more than 4 GiB of payload in small memory.
#include "PackageFixture.h"
#include "ProcessMemory.h"
#include "TestEnvironment.h"
#include "installer/xml.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace fixture;

namespace {

// Outcome of one run of the tool: its exit code and the raw bytes it wrote to standard output and
// standard error, so binary values printed by get compare exactly.
struct ToolRun
{
    // Stays -1 when the process crashed or was killed, so a crash never passes for exit code 0, 1
    // or 2.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the built tool and waits up to 120 seconds. A run that does not end in time is recorded
// as a failure naming its arguments, and whatever it printed is still returned, so a tool blocked
// on a pipe shows up here.
ToolRun kvsp(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KVSP_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << arguments.join(QLatin1Char(' ')).toStdString();
    // The exit code is taken only for a normal exit. Both streams are read after the process has
    // ended.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Reads a whole file. A missing or unreadable file yields the marker text, which never equals an
// expected package, not even an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Takes a value written to it and checks it: zeros everywhere but at the marker offsets.
class ZeroCheckingSink : public QIODevice
{
public:
    // Keeps a reference to the caller's three offsets, not a copy, so the array must outlive the
    // sink. With ascending offsets and chunks written in order, markersSeen lists the markers in
    // file order.
    explicit ZeroCheckingSink(const qint64 (&markers)[3]) : m_markers(markers) {}

    // Total bytes taken so far, which is also the value offset of the next chunk's first byte.
    qint64 received = 0;
    QByteArray markersSeen;
    // Counts departures from the expected zeros. Non-zero bytes in a chunk holding markers count
    // one by one, but a chunk without markers that is not all zero adds only one. Zero means
    // success; any other count is only a lower bound.
    qint64 strayBytes = 0;

protected:
    // The sink only accepts writes; any read reports an error.
    qint64 readData(char *, qint64) override { return -1; }
    // Always takes the whole chunk, so the writer never sees a short write.
    qint64 writeData(const char *data, qint64 length) override
    {
        qint64 markersInside = 0;
        // A marker is in this chunk when its offset lies in [received, received + length). With
        // received 4096 and length 4096, offset 5000 is byte 904 of the chunk.
        for (const qint64 at : m_markers) {
            if (at >= received && at < received + length) {
                markersSeen += data[at - received];
                ++markersInside;
            }
        }
        // A chunk without markers is all zero when its first byte is zero and each byte equals the
        // next, which one memcmp of the chunk against itself shifted by one byte checks. A chunk
        // with markers has its non-zero bytes counted, minus the markers themselves.
        if (markersInside == 0 && !(data[0] == 0 && std::memcmp(data, data + 1, length - 1) == 0))
            ++strayBytes;
        else if (markersInside > 0)
            strayBytes += std::count_if(data, data + length, [](char byte) { return byte != 0; }) - markersInside;
        // Advanced only after the checks, because they need the offset of this chunk's start.
        received += length;
        return length;
    }

private:
    const qint64 (&m_markers)[3];
};

} // namespace

TEST(PackageTool, PackWritesTheExpectedBytes)
{
    const QString folder = makeTestFolder(QStringLiteral("pack"));
    // The script keeps its CRLF ending and the logo holds a NUL and a 0xFF byte, so any text
    // conversion or truncation would change the package. The readme is empty, which gives a
    // zero-length value.
    const QString script = writeFile(QStringLiteral("setup.kvs"), "void main() {}\r\n");
    const QString logo = writeFile(QStringLiteral("logo.bmp"), QByteArray("BM\0\xFF", 4));
    const QString readme = writeFile(QStringLiteral("readme.txt"), "");
    const QString out = folder + QStringLiteral("/setup.kvsp");

    // --set comes first on the command line but is applied after the files.
    const ToolRun run = kvsp({QStringLiteral("pack"), QStringLiteral("--set"), QStringLiteral("xml.binfiles.file[2].size=0"),
                              QStringLiteral("-o"), out, QStringLiteral("--script"), script,
                              QStringLiteral("--file"), QStringLiteral("logo=") + logo,
                              QStringLiteral("--file=readme=") + readme,
                              QStringLiteral("--set"), QStringLiteral("xml.product.name=Größe"),
                              QStringLiteral("--set-file"), QStringLiteral("xml.product.logo=") + logo});
    // On failure, shows what the tool printed on standard error.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A successful pack prints nothing.
    EXPECT_EQ(run.out, QByteArray());

    // Ids and values follow command-line order. The size attribute lands on the readme, the second
    // file element. The name given in UTF-8 is stored in Windows-1252, one byte each for ö and ß.
    // --set-file stores the logo's bytes as a value, just as --file does. The indentation here
    // only shows nesting.
    const QByteArray expected =
        node(Children)
        + node(Name | Children, "xml")
        +   node(Name | Attributes | Next, "program")
        +     node(Name | Value, "text", "void main() {}\r\n")
        +   node(Name | Children | Next, "binfiles")
        +     node(Name | Attributes | Next, "file")
        +       node(Name | Value | Next, "id", "logo")
        +       node(Name | Value, "bin", QByteArray("BM\0\xFF", 4))
        +     node(Name | Attributes, "file")
        +       node(Name | Value | Next, "id", "readme")
        +       node(Name | Value | Next, "bin", "")
        +       node(Name | Value, "size", "0")
        +   node(Name | Attributes, "product")
        +     node(Name | Value | Next, "name", "Gr\xF6\xDF" "e")
        +     node(Name | Value, "logo", QByteArray("BM\0\xFF", 4));
    EXPECT_EQ(fileBytes(out), expected);
    // QDir::Hidden also lists names that start with a dot, so any temporary file left beside the
    // package would show up here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("setup.kvsp")});

    // With nothing to pack, the package is the root and its element "xml".
    ASSERT_EQ(kvsp({QStringLiteral("pack"), QStringLiteral("--output"), out}).exitCode, 0);
    // Uses --output, the long form of -o, and overwrites the package made above.
    EXPECT_EQ(fileBytes(out), node(Children) + node(Name, "xml"));
}

TEST(PackageTool, ListShowsElementsAttributesAndValueSizes)
{
    // The sample package holds TEXT "int main() {}" (13 bytes), files with ids first and second (5
    // and 6 bytes) and bins of 5 and 3 bytes, and between them an element other with id "between"
    // (7 bytes).
    const ToolRun run = kvsp({QStringLiteral("list"), writeFile(QStringLiteral("list.kvsp"), samplePackage())});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Each level indents two spaces. Attributes start with @ and show the size of their value, not
    // its bytes. TEXT keeps the case it was written in, and the unnamed root prints as (no name).
    EXPECT_EQ(run.out.toStdString(),
              "(no name)\n"
              "  xml\n"
              "    program\n"
              "      @TEXT = 13 bytes\n"
              "    binfiles\n"
              "      file\n"
              "        @id = 5 bytes\n"
              "        @bin = 5 bytes\n"
              "      other\n"
              "        @id = 7 bytes\n"
              "      file\n"
              "        @id = 6 bytes\n"
              "        @bin = 3 bytes\n");

    // Names in Windows-1252 are shown in UTF-8, control characters escaped; an element may carry
    // a value, an attribute may have an empty name or none.
    const QByteArray odd = node(Name | Children, "r")
                         + node(Name | Value | Attributes, "gr\xF6\xDF" "e\n", "xy")
                         + node(Name | Value | Next, "", "v")
                         + node(Value, {}, "");
    // Here the root itself is named r. Its element carries the value "xy" (2 bytes) and two
    // attributes: one named by an empty string with value "v", and one with no name flag and an
    // empty value. The newline in the element name prints as \x0a.
    EXPECT_EQ(QString::fromUtf8(kvsp({QStringLiteral("list"), writeFile(QStringLiteral("odd.kvsp"), odd)}).out),
              QStringLiteral("r\n  größe\\x0a = 2 bytes\n    @\"\" = 1 bytes\n    @(no name) = 0 bytes\n"));
}

TEST(PackageTool, GetWritesRawBytesAndCountPrintsTheNumber)
{
    const QString package = writeFile(QStringLiteral("get.kvsp"), samplePackage());
    // The attribute name matches regardless of case, so BIN finds bin. Without an index, the first
    // file element is used.
    const ToolRun bin = kvsp({QStringLiteral("get"), package, QStringLiteral("xml.binfiles.file.BIN")});
    EXPECT_EQ(bin.exitCode, 0);
    // get writes the value's raw bytes, NUL and 0xFF included, with no newline after them.
    EXPECT_EQ(bin.out, QByteArray("one\0\xFF", 5));

    // Indexes count from 1 and count only elements of the named kind, so the element other between
    // the files is skipped and file[2] is the second file. Spaces inside the brackets are allowed.
    EXPECT_EQ(kvsp({QStringLiteral("get"), package, QStringLiteral("xml.binfiles.file[ 2 ].id")}).out, "second");
    EXPECT_EQ(kvsp({QStringLiteral("count"), package, QStringLiteral("xml.binfiles.file")}).out, "2\n");
    // A path with nothing at it counts 0, not an error.
    EXPECT_EQ(kvsp({QStringLiteral("count"), package, QStringLiteral("xml.nothing.file")}).out, "0\n");

    // Unlike attribute names, element names must match in case, so XML finds nothing. The result
    // is exit code 1, nothing on standard output, and the path named on standard error.
    const ToolRun missing = kvsp({QStringLiteral("get"), package, QStringLiteral("XML.program.text")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, QByteArray());
    EXPECT_TRUE(missing.err.contains("XML.program.text")) << missing.err.toStdString();

    // A path that cannot be parsed is a usage error with exit code 2 for both commands, kept apart
    // from exit code 1 for a value that is not there.
    for (const char *command : {"get", "count"}) {
        const ToolRun malformed = kvsp({QLatin1String(command), package, QStringLiteral("xml.binfiles.file[x].bin")});
        EXPECT_EQ(malformed.exitCode, 2) << command;
        EXPECT_TRUE(malformed.err.contains("xml.binfiles.file[x].bin")) << malformed.err.toStdString();
        EXPECT_TRUE(malformed.err.contains("not a whole number")) << malformed.err.toStdString();
    }
}

TEST(PackageTool, ErrorsGoToStandardErrorAndLeaveNothingBehind)
{
    const QString folder = makeTestFolder(QStringLiteral("errors"));
    const QString out = folder + QStringLiteral("/setup.kvsp");
    // A package already at the output path must come through every failed pack unchanged.
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // A package cut off after 100 bytes; each reading command must report the byte offset where
    // reading failed.
    const QString damaged = writeFile(QStringLiteral("damaged.kvsp"), samplePackage().first(100));

    struct Case { QStringList arguments; const char *message; };
    // Each case is one failure: an input that is missing or is a folder, an option without
    // NAME=VALUE, an index that skips a[1], a character outside Windows-1252, an output whose
    // folder is missing or which is itself a folder, an option without value, no -o, an unknown
    // option or command, the cut-off package, a missing package, too few arguments, and no
    // arguments at all.
    const Case cases[] = {
        {{QStringLiteral("pack"), QStringLiteral("-o"), out, QStringLiteral("--file"), QStringLiteral("a=") + folder + QStringLiteral("/missing.bin")}, "missing.bin"},
        {{QStringLiteral("pack"), QStringLiteral("-o"), out, QStringLiteral("--script"), folder}, "it is a folder"},
        {{QStringLiteral("pack"), QStringLiteral("-o"), out, QStringLiteral("--file"), QStringLiteral("no-equals-sign")}, "--file needs NAME=VALUE"},
        {{QStringLiteral("pack"), QStringLiteral("-o"), out, QStringLiteral("--set"), QStringLiteral("xml.a[2].b=skips a[1]")}, "xml.a[2].b"},
        {{QStringLiteral("pack"), QStringLiteral("-o"), out, QStringLiteral("--set"), QStringLiteral("xml.a=\u4E2D")}, "Windows-1252"},
        {{QStringLiteral("pack"), QStringLiteral("-o"), folder + QStringLiteral("/no/folder.kvsp")}, "no/folder.kvsp"},
        {{QStringLiteral("pack"), QStringLiteral("-o"), folder}, "errors"},
        {{QStringLiteral("pack"), QStringLiteral("--script")}, "needs a value"},
        {{QStringLiteral("pack"), QStringLiteral("--script"), out}, "-o OUT"},
        {{QStringLiteral("pack"), QStringLiteral("-o"), out, QStringLiteral("--bogus")}, "unknown option \"--bogus\""},
        {{QStringLiteral("list"), damaged}, "byte offset"},
        {{QStringLiteral("get"), damaged, QStringLiteral("xml.program.text")}, "byte offset"},
        {{QStringLiteral("count"), damaged, QStringLiteral("xml")}, "byte offset"},
        {{QStringLiteral("list"), folder + QStringLiteral("/none.kvsp")}, "none.kvsp"},
        {{QStringLiteral("count"), damaged}, "give a package and a path"},
        {{QStringLiteral("unpack")}, "unknown command \"unpack\""},
        {{}, "Usage: kvsp COMMAND"},
    };
    // Every failure exits with 2 and prints nothing on standard output, so nothing partial reaches
    // a reader of that stream.
    for (const Case &c : cases) {
        const ToolRun run = kvsp(c.arguments);
        const std::string call = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, 2) << call;
        EXPECT_TRUE(run.err.contains(c.message)) << call << "\n" << run.err.toStdString();
        EXPECT_EQ(run.out, QByteArray()) << call;
    }
    EXPECT_EQ(fileBytes(out), "old");
    // Neither was the old package replaced, nor was any temporary file left behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("setup.kvsp")});
}

TEST(PackageTool, PipesAndDevicesAreRefusedWithoutBlocking)
{
    // A pipe without a writer would block every opening of it for ever; /dev/zero never ends and
    // /dev/null would pass for an empty, damaged package.
    const QString folder = makeTestFolder(QStringLiteral("special"));
    const QString fifo = folder + QStringLiteral("/pipe.kvsp");
    // A named pipe with no writer; if the tool opened it before checking what kind of file it is,
    // the run would hit the 120-second limit in kvsp.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString out = folder + QStringLiteral("/setup.kvsp");
    // Pipes and devices are refused as packages by all three reading commands and as inputs to
    // --script, --file and --set-file.
    const QStringList calls[] = {
        {QStringLiteral("list"), fifo},
        {QStringLiteral("list"), QStringLiteral("/dev/null")},
        {QStringLiteral("get"), QStringLiteral("/dev/zero"), QStringLiteral("xml.program.text")},
        {QStringLiteral("count"), fifo, QStringLiteral("xml")},
        {QStringLiteral("pack"), QStringLiteral("-o"), out, QStringLiteral("--script"), fifo},
        {QStringLiteral("pack"), QStringLiteral("-o"), out, QStringLiteral("--file"), QStringLiteral("a=/dev/zero")},
        {QStringLiteral("pack"), QStringLiteral("-o"), out, QStringLiteral("--set-file"), QStringLiteral("xml.a=/dev/null")},
    };
    for (const QStringList &arguments : calls) {
        const ToolRun run = kvsp(arguments);
        const std::string call = arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, 2) << call;
        EXPECT_TRUE(run.err.contains("is not a regular file")) << call << "\n" << run.err.toStdString();
        // The refusal must be its own message, not a report of a damaged package or a generic read
        // error.
        EXPECT_FALSE(run.err.contains("damaged") || run.err.contains("Unknown error")) << call;
    }
    // Every pack here fails, so no package is created.
    EXPECT_FALSE(QFile::exists(out));
}

TEST(PackageTool, HelpForTheToolAndEachCommand)
{
    // Each pair holds an argument and the start of the usage text it must print.
    const char *commands[][2] = {{"--help", "Usage: kvsp COMMAND"}, {"pack", "Usage: kvsp pack -o OUT"},
                                 {"list", "Usage: kvsp list PACKAGE"}, {"get", "Usage: kvsp get PACKAGE PATH"},
                                 {"count", "Usage: kvsp count PACKAGE PATH"}};
    for (const auto &[command, usage] : commands) {
        // --help alone asks for the tool's usage; each command takes -h after its name.
        const ToolRun run = kvsp(QString::fromLatin1(command) == QLatin1String("--help")
                                     ? QStringList{QStringLiteral("--help")}
                                     : QStringList{QLatin1String(command), QStringLiteral("-h")});
        // Help that was asked for is success: exit code 0 with the usage on standard output,
        // whereas the usage after a bad call goes to standard error with exit code 2.
        EXPECT_EQ(run.exitCode, 0) << command;
        EXPECT_TRUE(run.out.startsWith(usage)) << command << ": " << run.out.toStdString();
    }
}

TEST(PackageTool, RoundTripOfMoreThanFourGibibytesStaysSmallInMemory)
{
    // Three sparse payload files of 1.5 GiB each with a few bytes of data: quick to make, to read
    // and (the packer keeps zero runs as holes) to pack.
    constexpr qint64 FileSize = 3ll << 29;
    const QString folder = makeTestFolder(QStringLiteral("large"));
    QStringList arguments{QStringLiteral("pack"), QStringLiteral("-o"), folder + QStringLiteral("/large.kvsp")};
    // 3 << 29 is 1,610,612,736 bytes, so the three files hold 4.5 GiB and the last value ends past
    // 4 GiB in the package. Markers sit at the first byte, at 805,306,369 and at the last byte.
    const qint64 markers[] = {0, FileSize / 2 + 1, FileSize - 1};
    // Each file carries its own digit, '1' to '3', at all three offsets, so a value read from the
    // wrong file shows up.
    for (int index = 1; index <= 3; ++index) {
        const QString path = folder + QStringLiteral("/payload%1.bin").arg(index);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(FileSize));
        for (const qint64 at : markers) {
            // putChar writes one byte at each marker; everything else in the file stays a hole.
            file.seek(at);
            file.putChar(char('0' + index));
        }
        file.close();
        arguments << QStringLiteral("--file") << QStringLiteral("p%1=%2").arg(index).arg(path);
    }
    const ToolRun pack = kvsp(arguments);
    ASSERT_EQ(pack.exitCode, 0) << pack.err.toStdString();

    // Measured in this process just before loading, so the differences below count only what
    // opening the package costs.
    const qint64 anonymousBefore = statusKiB("RssAnon");
    const qint64 residentBefore = statusKiB("VmRSS");
    TXML package;
    package.LoadFromFile(folder + QStringLiteral("/large.kvsp"));
    // 4ll << 30 is 4 GiB; the package holds 4.5 GiB of payload plus its structure.
    EXPECT_GT(package.fileSize(), 4ll << 30);
    // 8 * 1024 KiB is 8 MiB of heap growth, far less than any value, so values must stay in the
    // file mapping rather than be copied.
    EXPECT_LT(statusKiB("RssAnon") - anonymousBefore, 8 * 1024) << "KiB of heap for opening the package";
    // At most 16 MiB may become resident, so loading must not touch the mapped payload pages.
    EXPECT_LT(statusKiB("VmRSS") - residentBefore, 16 * 1024) << "KiB resident after opening the package";
    EXPECT_EQ(package.CountElements("xml.binfiles.file"), 3);
    for (int index = 1; index <= 3; ++index) {
        const QByteArray path = "xml.binfiles.file[" + QByteArray::number(index) + "].bin";
        const TXMLNode *bin = package.findAttribute(path);
        ASSERT_NE(bin, nullptr);
        // A size of 1.5 GiB must come back whole, not cut to 32 bits.
        ASSERT_EQ(bin->Value.size(), FileSize);
        for (const qint64 at : markers)
            EXPECT_EQ(bin->Value[at], char('0' + index)) << path.constData() << " at " << at;
        // Offset 1 lies in a hole and must read as zero.
        EXPECT_EQ(bin->Value[1], 0);
    }

    // Writing a value out goes straight from the mapping and gives the pages back as it goes.
    ZeroCheckingSink sink(markers);
    sink.open(QIODevice::WriteOnly);
    const qint64 residentBeforeWrite = statusKiB("VmRSS");
    ASSERT_TRUE(package.writeValue("xml.binfiles.file[3].bin", sink));
    EXPECT_EQ(sink.received, FileSize);
    EXPECT_EQ(sink.markersSeen, "333");
    EXPECT_EQ(sink.strayBytes, 0);
    // 64 MiB is far below 1.5 GiB, so pages must be released while the value is written out.
    EXPECT_LT(statusKiB("VmRSS") - residentBeforeWrite, 64 * 1024) << "KiB resident after writing 1.5 GiB out";

    // The tool also opens the 4.5 GiB package and counts its files.
    EXPECT_EQ(kvsp({QStringLiteral("count"), folder + QStringLiteral("/large.kvsp"), QStringLiteral("xml.binfiles.file")}).out, "3\n");
    rusage children {};
    // RUSAGE_CHILDREN covers the child processes this process has waited for, and ru_maxrss is
    // their largest peak, in kilobytes on Linux. This includes every kvsp run so far, not only the
    // two in this test.
    getrusage(RUSAGE_CHILDREN, &children);
    EXPECT_LT(children.ru_maxrss, 64 * 1024) << "KiB peak resident size of kvsp pack and count";
}
