// Runs every script of the cases folder through the kvscript tool and compares the message
// boxes it prints and its exit status with the expectations written in the script:
//   // expect: TEXT              a "Messagebox" box with TEXT
//   // expect box: TITLE | TEXT  any other box
//   // expect exit: N            the exit status (0 when not given)
//   // answer: yes|no            an --answer for askYesNo, in order
// TEXT is written as kvscript prints it (\r for a carriage return).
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
        }
    }
    return expectation;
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
    QProcess kvscript;
    kvscript.start(QStringLiteral(KV_KVSCRIPT), expected.arguments + QStringList{path});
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
