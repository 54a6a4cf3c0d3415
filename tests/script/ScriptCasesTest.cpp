// Runs every script of the cases folder through the kvscript tool and compares the message
// boxes it prints and its exit status with the expectations written in the script:
//   // expect: TEXT              a "Messagebox" box with TEXT
//   // expect box: TITLE | TEXT  any other box
//   // expect exit: N            the exit status (0 when not given)
//   // answer: yes|no            an --answer for askYesNo, in order
//   // package: PATH=TEXT        an attribute of a package that the script reads (--package);
//                                elements along PATH are made in the order the lines give them
// TEXT is written as kvscript prints it (\r for a carriage return).
#include "installer/PackageTree.h"
#include "installer/PackageWriter.h"
#include "platform/Codec.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct CaseExpectation {
    QStringList lines;
    int exitCode = 0;
    QStringList arguments;
    QStringList packageAttributes;   // PATH=TEXT
};

CaseExpectation expectationsOf(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    CaseExpectation expectation;
    const QString box = QStringLiteral("// expect box: ");
    const QString text = QStringLiteral("// expect: ");
    const QString exit = QStringLiteral("// expect exit: ");
    const QString answer = QStringLiteral("// answer: ");
    const QString package = QStringLiteral("// package: ");
    for (const QByteArray &raw : file.readAll().split('\n')) {
        QString line = QString::fromUtf8(raw);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        qsizetype at = -1;
        if ((at = line.indexOf(box)) >= 0) {
            const QString rest = line.mid(at + box.size());
            const qsizetype bar = rest.indexOf(QStringLiteral(" | "));
            expectation.lines << rest.left(bar).trimmed() + QLatin1Char('\t') + rest.mid(bar + 3);
        } else if ((at = line.indexOf(text)) >= 0) {
            expectation.lines << QStringLiteral("Messagebox\t") + line.mid(at + text.size());
        } else if ((at = line.indexOf(exit)) >= 0) {
            expectation.exitCode = line.mid(at + exit.size()).toInt();
        } else if ((at = line.indexOf(answer)) >= 0) {
            expectation.arguments << QStringLiteral("--answer") << line.mid(at + answer.size());
        } else if ((at = line.indexOf(package)) >= 0) {
            expectation.packageAttributes << line.mid(at + package.size());
        }
    }
    return expectation;
}

// Writes the package of a case's "package:" lines into the test's home and returns its path.
QString writeCasePackage(const QStringList &attributes)
{
    PackageTree tree;
    for (const QString &attribute : attributes) {
        const qsizetype equals = attribute.indexOf(QLatin1Char('='));
        EXPECT_GT(equals, 0) << attribute.toStdString();
        tree.setAttribute(encodeWindows1252(attribute.left(equals)),
                          PackageValue::fromBytes(encodeWindows1252(attribute.mid(equals + 1))));
    }
    const QString path = testHome() + QStringLiteral("/case.kvsp");
    savePackage(tree, path);
    return path;
}

QStringList caseFiles()
{
    QStringList files;
    const QDir dir(QStringLiteral(KV_SCRIPT_CASES));
    for (const QString &name : dir.entryList({QStringLiteral("*.kvs")}, QDir::Files, QDir::Name))
        files << name;
    return files;
}

class ScriptCases : public ::testing::TestWithParam<QString> {};

TEST_P(ScriptCases, PrintTheExpectedBoxesAndExitStatus)
{
    const QString path = QStringLiteral(KV_SCRIPT_CASES) + QLatin1Char('/') + GetParam();
    const CaseExpectation expected = expectationsOf(path);
    QStringList arguments = expected.arguments;
    if (!expected.packageAttributes.isEmpty())
        arguments << QStringLiteral("--package") << writeCasePackage(expected.packageAttributes);
    QProcess kvscript;
    kvscript.start(QStringLiteral(KV_KVSCRIPT), arguments + QStringList{path});
    ASSERT_TRUE(kvscript.waitForFinished(60000)) << path.toStdString();
    const QString output = QString::fromUtf8(kvscript.readAllStandardOutput());
    QStringList lines = output.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), expected.lines.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(kvscript.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kvscript.exitCode(), expected.exitCode);
}

std::string caseName(const ::testing::TestParamInfo<QString> &info)
{
    QString name = info.param;
    name.chop(4);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptCases, ::testing::ValuesIn(caseFiles()), caseName);

TEST(ScriptCases, FolderHoldsScripts)
{
    EXPECT_FALSE(caseFiles().isEmpty());
}

} // namespace
