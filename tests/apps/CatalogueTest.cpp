// The product catalogue beside the program, and its generator's answer to a place it cannot write.

#include "TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(Catalogue, IsACompletePdfWithItsPages)
{
    QFile file(QStringLiteral(KV_BIN_DIR "/kerv-produkte.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "kerv-produkte.pdf was not built";
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << "the PDF is cut short";
    // Title page, the game's page, the other products.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int pages = 0;
    for (auto match = page.globalMatch(QString::fromLatin1(pdf)); match.hasNext(); match.next())
        ++pages;
    EXPECT_GE(pages, 3);
}

TEST(Catalogue, GeneratorReportsAPlaceItCannotWrite)
{
    const QString target = makeTestFolder(QStringLiteral("catalogue")) + QStringLiteral("/missing/kerv-produkte.pdf");
    QProcess generator;
    generator.start(QStringLiteral(KV_CATALOGUE_TOOL), {target});
    ASSERT_TRUE(generator.waitForFinished(60000));
    EXPECT_EQ(generator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(generator.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(generator.readAllStandardError()).contains(target));
    EXPECT_FALSE(QFileInfo::exists(target));
}
