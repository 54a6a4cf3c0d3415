// The kvscript tool's command line: what it does with a missing script and with wrong options.
#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

ToolRun kvscript(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KV_KVSCRIPT), arguments);
    ToolRun run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(Kvscript, MissingScriptCannotStart)
{
    const ToolRun run = kvscript({testHome() + QStringLiteral("/no-such-script.kvs")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.isEmpty());
    EXPECT_TRUE(run.errors.contains(QStringLiteral("no-such-script.kvs")));
}

TEST(Kvscript, WrongCommandLinesAreRefused)
{
    for (const QStringList &arguments : {QStringList{}, QStringList{QStringLiteral("--answer"), QStringLiteral("maybe"), QStringLiteral("x.kvs")},
                                         QStringList{QStringLiteral("--verbose"), QStringLiteral("x.kvs")}}) {
        const ToolRun run = kvscript(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("usage: kvscript")));
    }
}

TEST(Kvscript, ScriptBytesAreWindows1252AndOutputIsUtf8)
{
    const QString path = makeTestFolder(QStringLiteral("kvscript")) + QStringLiteral("/umlaut.kvs");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("void main() { messageBox(\"Gr\xfc\xdf" "e \x80\"); }\r\n");
    file.close();
    const ToolRun run = kvscript({path});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, QStringLiteral("Messagebox\tGrüße €\n"));
}

} // namespace
