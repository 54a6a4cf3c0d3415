// kvscript: runs an install script's main without the installer's window, for script authors
// and tests. Every message box is printed as one line; askYesNo takes its answers from --answer;
// with --package the script reads that package as the installer reads its own. The machine
// functions (installFile, createLink, writeRegistryString, ...) are real: they change this machine.
#include "KvscriptOptions.h"
#include "KvscriptOutput.h"
#include "ScriptFile.h"

#include "installer/PackageError.h"
#include "installer/ScriptHostMachine.h"
#include "installer/ScriptHostPackage.h"
#include "installer/ScriptHostRun.h"
#include "installer/UninstallData.h"
#include "installer/xml.h"
#include "platform/MessageRecorder.h"

#include <QStringList>
#include <cstdio>

namespace {

const char *const usage = "usage: kvscript [--package FILE] [--answer yes|no]... [--] SCRIPT\n";

const char *const help =
    "Runs the function main of an install script without the installer's window. Every message\n"
    "box is printed as one line: its title, a tab, its text (backslash, CR, LF and tab written as\n"
    "\\\\, \\r, \\n and \\t).\n"
    "\n"
    "  --package FILE    open FILE as the installer opens its package, so that the script can call\n"
    "                    getStringFromXML, getFileSizeFromXML (-1 when the path leads to no\n"
    "                    attribute) and getTokenNumber, and installFile its values; without it\n"
    "                    the package functions do not exist and installFile finds no value\n"
    "  --answer yes|no   the answer to the next askYesNo question, in order; once they are used\n"
    "                    up every question is answered no\n"
    "  -h, --help        show this text\n"
    "  --                the next argument is the script, even when it starts with a dash\n"
    "\n"
    "The functions that change the machine are real: installFile, createLink, writeRegistryString\n"
    "and saveUninstallData write files, .desktop links and registry values (in the user's\n"
    "configuration folder; the machine's root is $KV_SYSTEM_REGISTRY_DIR or /etc/xdg), and\n"
    "shellExecute starts programs. Paths may use \\ for /. The uninstall data starts anew with\n"
    "each run and is written only where the script saves it.\n"
    "\n"
    "Exit status: 0 when main returned, 1 when the script or package could not be loaded or has\n"
    "no main, 2 when a runtime error ended the run.\n";

} // namespace

int main(int argc, char **argv)
{
    // No QCoreApplication: nothing here needs its event loop, and its set-up (the C library's
    // locale, the event dispatcher) costs an empty script about 0.7 ms of its start-up.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const KvscriptOptions options = parseKvscriptOptions(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", options.error.toLocal8Bit().constData());
        std::fputs(usage, stderr);
        return 1;
    }
    if (options.help) {
        std::fputs(usage, stdout);
        std::fputs(help, stdout);
        return 0;
    }
    QString readError;
    const std::optional<QByteArray> script = readScriptFile(options.script, readError);
    if (!script) {
        std::fprintf(stderr, "%s\n", readError.toLocal8Bit().constData());
        return 1;
    }
    const QByteArray &text = *script;
    TXML package;
    if (!options.package.isEmpty()) {
        try {
            package.LoadFromFile(options.package);
        } catch (const PackageError &error) {
            std::fprintf(stderr, "kvscript: %s\n", error.message().toLocal8Bit().constData());
            return 1;
        }
    }

    MessageRecorder recorder;
    KvscriptAnswers answers(recorder, options.answers);
    recorder.onShown = [&answers](const Message &message, MessageAnswer) {
        const QByteArray line = formatMessageLine(message).toUtf8() + '\n';
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
        std::fflush(stdout);
        answers.afterShown(message);
    };

    ScriptHostRun run;
    if (!options.package.isEmpty())
        installPackageScriptFunctions(run.host(), package);
    UninstallData uninstall;
    installMachineScriptFunctions(run.host(), package, uninstall);
    switch (runScript(run, text)) {
    case ScriptRunResult::Finished: return 0;
    case ScriptRunResult::NotStarted: return 1;
    case ScriptRunResult::RuntimeError: return 2;
    }
    return 2;
}
