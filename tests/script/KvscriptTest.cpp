// The kvscript tool's command line: what it does with a missing script, a broken package and
// with wrong options.
#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// exitCode keeps -1 when the tool did not finish, and no expectation in these tests accepts -1, so
// a hang or a failed start fails the test instead of slipping through.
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
    // waitForFinished also returns false when the process never started, so a missing executable
    // and a run longer than 30 seconds both leave the default ToolRun.
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitCode();
    // Both streams are read only after the process has exited and are decoded as UTF-8, so tests
    // can compare real characters such as those in the Windows-1252 case.
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(Kvscript, MissingScriptCannotStart)
{
    // A script path under testHome that is never created. The error text must name the file, and
    // nothing may reach standard output.
    const ToolRun run = kvscript({testHome() + QStringLiteral("/no-such-script.kvs")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.isEmpty());
    EXPECT_TRUE(run.errors.contains(QStringLiteral("no-such-script.kvs")));
}

TEST(Kvscript, WrongCommandLinesAreRefused)
{
    // Four refused shapes: no script at all, an --answer value other than yes or no, an option the
    // tool does not know, and --package with no file after it.
    for (const QStringList &arguments : {QStringList{}, QStringList{QStringLiteral("--answer"), QStringLiteral("maybe"), QStringLiteral("x.kvs")},
                                         QStringList{QStringLiteral("--verbose"), QStringLiteral("x.kvs")},
                                         QStringList{QStringLiteral("x.kvs"), QStringLiteral("--package")}}) {
        const ToolRun run = kvscript(arguments);
        // The joined arguments go into the failure message, so a failing case shows which command
        // line it was.
        EXPECT_EQ(run.exitCode, 1) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("usage: kvscript")));
    }
}

TEST(Kvscript, ScriptBytesAreWindows1252AndOutputIsUtf8)
{
    const QString path = makeTestFolder(QStringLiteral("kvscript")) + QStringLiteral("/umlaut.kvs");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The literal is split after \xdf so the hex escape ends there and the following e stays a
    // letter. The \r\n ending also passes through the line splitter.
    file.write("void main() { messageBox(\"Gr\xfc\xdf" "e \x80\"); }\r\n");
    file.close();
    const ToolRun run = kvscript({path});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, QStringLiteral("Messagebox\tGrüße €\n"));
}

TEST(Kvscript, HelpNamesTheOptions)
{
    const ToolRun run = kvscript({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    // Only the first line of the help is fixed exactly; the rest is checked for just one name,
    // getTokenNumber.
    EXPECT_TRUE(run.output.startsWith(QStringLiteral("usage: kvscript [--package FILE] [--answer yes|no]... [--] SCRIPT\n")))
        << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("getTokenNumber")));
}

TEST(Kvscript, ADamagedPackageIsRefusedBeforeTheScriptRuns)
{
    const QString folder = makeTestFolder(QStringLiteral("kvscript-package"));
    QFile script(folder + QStringLiteral("/run.kvs"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("void main() { messageBox(\"ran\"); }\n");
    script.close();
    QFile package(folder + QStringLiteral("/short.kvsp"));
    ASSERT_TRUE(package.open(QIODevice::WriteOnly));
    package.write(QByteArray(20, '\0'));   // ends inside the root's record
    package.close();

    // short.kvsp exists but is too short, while missing.kvsp does not exist. Both must fail with
    // the same prefix naming the package path in quotes. Empty output proves run.kvs, which would
    // print a Messagebox line, never ran.
    for (const QString &name : {QStringLiteral("short.kvsp"), QStringLiteral("missing.kvsp")}) {
        const ToolRun run = kvscript({QStringLiteral("--package"), folder + QLatin1Char('/') + name, script.fileName()});
        EXPECT_EQ(run.exitCode, 1) << name.toStdString();
        EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
        EXPECT_TRUE(run.errors.startsWith(QStringLiteral("kvscript: The package \"") + folder + QLatin1Char('/') + name))
            << run.errors.toStdString();
    }
}

} // namespace

TEST(Kvscript, PipesDevicesAndHugeFilesAreRefusedWithoutBlocking)
{
    const QString folder = makeTestFolder(QStringLiteral("kvscript-special"));
    const QString fifo = folder + QStringLiteral("/pipe.kvs");
    // Opening a FIFO for reading blocks until a writer appears, and /dev/zero never reaches end of
    // file. The tool therefore has to check the file type before reading, or these cases would
    // hang until the 30 second timeout.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = folder + QStringLiteral("/huge.kvs");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(16 * 1024 * 1024 + 1));   // a hole: costs no disk space
    }
    const QString script = folder + QStringLiteral("/run.kvs");
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("void main() { messageBox(\"ran\"); }\n");
    }
    struct Case { QStringList arguments; const char *message; };
    // Package messages put the path in quotes, hence the escaped quote in those two entries, while
    // script messages name the path bare. 16 MiB plus one byte is the smallest size over the
    // limit.
    const Case cases[] = {
        {{fifo}, "pipe.kvs is not a regular file"},
        {{QStringLiteral("/dev/zero")}, "/dev/zero is not a regular file"},
        {{QStringLiteral("--package"), fifo, script}, "pipe.kvs\" is not a regular file"},
        {{QStringLiteral("--package"), QStringLiteral("/dev/null"), script}, "\"/dev/null\" is not a regular file"},
        {{huge}, "huge.kvs is larger than 16 MiB"},
    };
    for (const Case &c : cases) {
        const ToolRun run = kvscript(c.arguments);
        const std::string call = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, 1) << call;
        EXPECT_TRUE(run.errors.contains(QLatin1StringView(c.message))) << call << "\n" << run.errors.toStdString();
        EXPECT_TRUE(run.output.isEmpty()) << call;
    }
}

TEST(Kvscript, DoubleDashEndsTheOptions)
{
    const QString folder = makeTestFolder(QStringLiteral("kvscript-dashes"));
    QFile file(folder + QStringLiteral("/--odd.kvs"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("void main() { messageBox(\"ran\"); }\n");
    file.close();
    // This name is absolute and starts with a slash, so it would pass even without the double
    // dash. The run below uses the bare relative name from inside the folder to test the real
    // case.
    const ToolRun plain = kvscript({QStringLiteral("--"), file.fileName()});
    EXPECT_EQ(plain.exitCode, 0) << plain.errors.toStdString();
    EXPECT_EQ(plain.output, QStringLiteral("Messagebox\tran\n"));
    // After "--" even a name that looks like an option is the script.
    QProcess process;
    process.setWorkingDirectory(folder);
    // --answer yes comes before the double dash, so it is still read as an option.
    process.start(QStringLiteral(KV_KVSCRIPT), {QStringLiteral("--answer"), QStringLiteral("yes"), QStringLiteral("--"), QStringLiteral("--odd.kvs")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray("Messagebox\tran\n"));
    // Only one script is allowed, so a second name after the double dash is refused.
    const ToolRun twoScripts = kvscript({QStringLiteral("--"), file.fileName(), file.fileName()});
    EXPECT_EQ(twoScripts.exitCode, 1);
    EXPECT_TRUE(twoScripts.errors.contains(QStringLiteral("unexpected argument")));
}
