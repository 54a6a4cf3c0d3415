// The uninstall data: sections in the order of first use, newest line first, saved as CR LF
// lines that replace the file only once complete.
#include "TestEnvironment.h"
#include "installer/UninstallData.h"

#include <QFile>
#include <gtest/gtest.h>

// Sections keep the order in which they were first used, and within a section the newest line
// comes first. A section name is taken literally, so "[S]" is written as "[[S]]" and stays apart
// from "S".
TEST(UninstallData, SectionsKeepTheirFirstUseAndTheNewestLineComesFirst)
{
    UninstallData data;
    data.addLine("ordner", "/a/b/");
    data.addLine("dateien", "/a/b/c.txt");
    data.addLine("ordner", "/a/b/d/");
    data.addLine("S", "A");
    data.addLine("S", "B");
    data.addLine("[S]", "x");
    EXPECT_EQ(data.text(), QByteArray("// Informationen zur Deinstallation\r\n"
                                      "// Automatisch erzeugt von Kerv-Setup 2.0\r\n"
                                      "\r\n"
                                      "[ordner]\r\n/a/b/d/\r\n/a/b/\r\n"
                                      "[dateien]\r\n/a/b/c.txt\r\n"
                                      "[S]\r\nB\r\nA\r\n"
                                      "[[S]]\r\nx\r\n"));
}

TEST(UninstallData, SavingReplacesTheFileOrLeavesItAsItWas)
{
    const QString folder = makeTestFolder(QStringLiteral("uninstall-save"));
    const QString fileName = folder + QStringLiteral("/uninstall.dat");
    QFile old(fileName);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old contents are longer than the new ones. A full read-back equal to text() therefore
    // proves that none of the old tail is left.
    old.write("old contents that are longer than the new ones will be, by far, really");
    old.close();

    UninstallData data;
    data.addLine("dateien", "\xe4.txt");
    ASSERT_TRUE(data.save(fileName));
    QFile saved(fileName);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), data.text());

    QString error;
    // Saving into a folder that does not exist fails and fills in the error text.
    EXPECT_FALSE(data.save(folder + QStringLiteral("/missing/uninstall.dat"), &error));
    EXPECT_FALSE(error.isEmpty());
}
