// Reading uninstall files: what the installer writes is read back section by section; anything
// it could not have written is refused with a message that names the fault.
#include "UninstallFixture.h"
#include "installer/UninstallFile.h"

#include <gtest/gtest.h>

using uninstall_fixture::header;

TEST(UninstallFile, ReadsTheSectionsInFileOrder)
{
    // The byte 0xDC in a file line is read as U+00DC. A double slash inside a file path is
    // accepted, and "[ordner2]" with no lines becomes an empty section.
    const QByteArray bytes = header()
                             + "[ordner]\r\n/opt/Kerv/Orelode/\r\n/opt/Kerv/\r\n"
                               "[dateien]\r\n/opt/Kerv/Orelode/\xDC" "bersicht.txt\r\n/opt//Kerv/Orelode/orelode\r\n"
                               "[registry]\r\nHKEY_CURRENT_USER\\\\Software\\Kerv-Software\\Orelode\\Daten\r\n"
                               "[startmenu]\r\n\r\nKerv\\Orelode ..\\\r\n[ordner2]\r\n";
    const UninstallFileReading reading = readUninstallFile(bytes);
    ASSERT_TRUE(reading.ok()) << reading.error.toStdString();
    const QList<UninstallSection> &sections = reading.record.sections;
    ASSERT_EQ(sections.size(), 5);
    EXPECT_EQ(sections[0].name, QStringLiteral("ordner"));
    EXPECT_EQ(sections[0].lines, QStringList({"/opt/Kerv/Orelode/", "/opt/Kerv/"}));
    EXPECT_EQ(sections[1].lines, QStringList({QStringLiteral("/opt/Kerv/Orelode/\u00DCbersicht.txt"),
                                              QStringLiteral("/opt//Kerv/Orelode/orelode")}));
    EXPECT_EQ(sections[2].lines, QStringList({"HKEY_CURRENT_USER\\\\Software\\Kerv-Software\\Orelode\\Daten"}));
    // A script's section may hold anything, empty lines too; its lines are not paths.
    EXPECT_EQ(sections[3].lines, QStringList({"", "Kerv\\Orelode ..\\"}));
    EXPECT_TRUE(sections[4].lines.isEmpty());
    ASSERT_NE(reading.record.section(QStringLiteral("registry")), nullptr);
    // Section lookup is case-sensitive, so "Registry" finds nothing.
    EXPECT_EQ(reading.record.section(QStringLiteral("Registry")), nullptr);
}

// The three header lines alone make a valid file with no sections.
TEST(UninstallFile, AcceptsAFileOfNothingButTheHeader)
{
    const UninstallFileReading reading = readUninstallFile(header());
    ASSERT_TRUE(reading.ok()) << reading.error.toStdString();
    EXPECT_TRUE(reading.record.sections.isEmpty());
}

TEST(UninstallFile, RefusesWhatTheInstallerCannotHaveWritten)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *expected;   // a part of the message
    };
    const QByteArray files = header() + "[dateien]\r\n";
    // Each case only needs its error to contain the fragment, so wording around it may change.
    // Lines must end in CR LF, and a section may appear only once. File lines must be absolute "/"
    // paths without "." or ".." parts. Folder lines must end in "/" and file lines must not.
    // Registry lines need a root name followed by two backslashes. Cases with an embedded NUL pass
    // an explicit length, because a plain literal would stop at the NUL.
    const Case cases[] = {
        {"empty file", QByteArray(), "does not start with"},
        {"another program's text", "[Desktop Entry]\r\nName=x\r\n", "not an uninstall file"},
        {"binary junk", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10), "NUL byte"},
        {"NUL inside a path", files + QByteArray("/opt/a\0b\r\n", 10), "NUL byte"},
        {"second header line changed", "// Informationen zur Deinstallation\r\n// Automatisch erzeugt von Setup 1.0\r\n\r\n",
         "line 2"},
        {"no empty third line", "// Informationen zur Deinstallation\r\n// Automatisch erzeugt von Kerv-Setup 2.0\r\n[dateien]\r\n",
         "line 3"},
        {"cut inside the header", "// Informationen zur Deinstallation\r\n", "cut short"},
        {"last line without CR LF", files + "/opt/a", "cut short"},
        {"line ends turned into LF", header().replace("\r\n", "\n"), "line feed without a carriage return"},
        {"lone CR inside a line", files + "/opt/a\rb\r\n", "carriage return inside"},
        {"line before any section", header() + "/opt/a\r\n", "before the first section"},
        {"section twice", files + "/opt/a\r\n[ordner]\r\n/opt/\r\n[dateien]\r\n/opt/b\r\n", "second time"},
        {"relative file", files + "Kerv/orelode\r\n", "not an absolute path"},
        {"Windows file path", files + "C:\\Programme\\Kerv\\orelode.exe\r\n", "not an absolute path"},
        {"empty file line", files + "\r\n", "not an absolute path"},
        {"parent part", files + "/opt/Kerv/../../etc/passwd\r\n", "\"..\" part"},
        {"dot part", header() + "[ordner]\r\n/opt/./Kerv/\r\n", "\".\" part"},
        {"folder without slash", header() + "[ordner]\r\n/opt/Kerv\r\n", "does not end in \"/\""},
        {"file ending in slash", files + "/opt/Kerv/\r\n", "ends in \"/\""},
        {"registry key with one backslash", header() + "[registry]\r\nHKEY_CURRENT_USER\\Software\\Kerv\r\n", "root name"},
        {"registry key without root", header() + "[registry]\r\n\\\\Software\\Kerv\r\n", "root name"},
    };
    for (const Case &c : cases) {
        const UninstallFileReading reading = readUninstallFile(c.bytes);
        EXPECT_FALSE(reading.ok()) << c.what;
        EXPECT_TRUE(reading.error.contains(QLatin1String(c.expected))) << c.what << ": " << reading.error.toStdString();
    }
}

TEST(UninstallFile, RefusesAFileLargerThanAnyInstallationWrites)
{
    // The section takes any lines, so only the size can make this otherwise valid file fail.
    QByteArray bytes = header() + "[notes]\r\n";
    const QByteArray filler(1000, 'x');
    // Lines of 1000 x's are added until the file is strictly larger than kMaxUninstallFileSize.
    while (bytes.size() <= kMaxUninstallFileSize)
        bytes += filler + "\r\n";
    const UninstallFileReading reading = readUninstallFile(bytes);
    EXPECT_FALSE(reading.ok());
    EXPECT_TRUE(reading.error.contains(QLatin1String("larger than"))) << reading.error.toStdString();
}

TEST(UninstallFile, SplitsRegistryLinesAfterTheRootName)
{
    // The split happens at the two backslashes after the root name. The key path keeps a single
    // leading backslash.
    const auto key = splitRegistryLine(QStringLiteral("HKEY_CURRENT_USER\\\\Software\\Kerv-Software\\Orelode"));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->rootName, QStringLiteral("HKEY_CURRENT_USER"));
    EXPECT_EQ(key->keyPath, QStringLiteral("\\Software\\Kerv-Software\\Orelode"));
    // The root key itself: the installer records it for a value written straight under the root.
    const auto root = splitRegistryLine(QStringLiteral("HKEY_LOCAL_MACHINE\\\\"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->keyPath, QStringLiteral("\\"));
    // A root with no separator, or with only one backslash, cannot be split.
    EXPECT_FALSE(splitRegistryLine(QStringLiteral("HKEY_CURRENT_USER")));
    EXPECT_FALSE(splitRegistryLine(QStringLiteral("HKEY_CURRENT_USER\\")));
}
