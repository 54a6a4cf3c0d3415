// The tools without a window: kvscript and kvsp load neither Qt Gui nor Qt Widgets, and kvscript's
// shellExecute still opens documents, through the desktop's opener program.
#include "MachineScript.h"
#include "TestEnvironment.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The shared libraries the dynamic loader maps for a program, as ldd lists them.
QByteArray loadedLibraries(const QString &program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    if (!process.waitForFinished(60000))
        return {};
    return process.readAllStandardOutput();
}

TEST(WindowlessTools, LoadQtCoreOnly)
{
    for (const char *program : {KVSCRIPT_PROGRAM, KVSP_PROGRAM}) {
        const QByteArray libraries = loadedLibraries(QString::fromLocal8Bit(program));
        EXPECT_TRUE(libraries.contains("libQt6Core")) << program << "\n" << libraries.constData();
        EXPECT_FALSE(libraries.contains("libQt6Gui")) << program << "\n" << libraries.constData();
        EXPECT_FALSE(libraries.contains("libQt6Widgets")) << program << "\n" << libraries.constData();
    }
}

// The lines of a file once it holds `count` of them, sorted; waits up to ten seconds for them.
QList<QByteArray> waitForLines(const QString &path, qsizetype count)
{
    const QDeadlineTimer deadline(10000);
    QList<QByteArray> lines;
    do {
        lines = fileBytes(path).split('\n');
        lines.removeAll(QByteArray());
        if (lines.size() >= count)
            break;
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(WindowlessTools, KvscriptHandsDocumentsAndAddressesToXdgOpen)
{
    const QString base = makeTestFolder(QStringLiteral("kvscript-xdg-open"));
    const QString document = base + QStringLiteral("/liesmich.txt");
    QFile(document).open(QIODevice::WriteOnly);
    // A stand-in opener first on the PATH: it notes each thing it is asked to open as one line.
    const QString opener = base + QStringLiteral("/xdg-open");
    QFile openerFile(opener);
    ASSERT_TRUE(openerFile.open(QIODevice::WriteOnly));
    openerFile.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened.log\"\n");
    openerFile.close();
    openerFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString script = base + QStringLiteral("/open.kvs");
    QFile scriptFile(script);
    ASSERT_TRUE(scriptFile.open(QIODevice::WriteOnly));
    scriptFile.write("void main()\n{\n"
                     "    shellExecute(" + scriptLiteral(document, true) + ", \"\", \"\");\n"
                     "    shellExecute(\"https://www.example.com/a b\", \"\", \"\");\n"
                     "}\n");
    scriptFile.close();

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), base + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KVSCRIPT_PROGRAM), {script});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    const QList<QByteArray> expected = {document.toLocal8Bit(), "https://www.example.com/a%20b"};
    EXPECT_EQ(waitForLines(base + QStringLiteral("/opened.log"), 2), expected);
}

} // namespace
