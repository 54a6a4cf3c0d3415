// kvsp: packs installer packages and looks inside them. One error boundary for every command.
#include "CommandLine.h"
#include "Commands.h"
#include "installer/PackageError.h"

#include <array>

namespace {

// One subcommand: its name on the command line, the function that runs it, and the one-line
// summary shown in the usage text.
struct Command
{
    const char *name;
    int (*run)(const QStringList &);
    const char *summary;
};

// The order here is the order of the usage listing.
constexpr std::array<Command, 4> commands = {{
    {"pack", runPack, "write a package from a script, payload files and attributes"},
    {"list", runList, "print a package's tree of elements and attributes with value sizes"},
    {"get", runGet, "write the value at a path to standard output, as raw bytes"},
    {"count", runCount, "print how many elements a path names"},
}};

QString usage()
{
    QString text = QStringLiteral("Usage: kvsp COMMAND [ARGUMENTS]\n"
                                  "Packs installer packages (.kvsp files) and looks inside them.\n\nCommands:\n");
    for (const Command &command : commands)
        text += QStringLiteral("  %1  %2\n").arg(QString::fromLatin1(command.name).leftJustified(6), QLatin1StringView(command.summary));
    text += QStringLiteral("\nRun \"kvsp COMMAND --help\" for the arguments of a command.\n"
                           "Paths are dotted, as the installer reads them: xml.program.text, xml.binfiles.file[2].bin.\n"
                           "Exit status: 0 success, 1 the path leads to no attribute (get), 2 any error.\n");
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    // The command's own arguments start at index 2, after the program name and the command name.
    for (int i = 2; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // With no command, name stays empty and falls through to the usage text on standard error with
    // exit status 2.
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // A bare "help" is accepted as well as the option forms, and only here, before any command is
    // chosen.
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printOut(usage());
        return ExitSuccess;
    }
    for (const Command &command : commands) {
        if (name != QLatin1StringView(command.name))
            continue;
        // Usage errors get a pointer to the command's --help, while package errors print only
        // their message. Both end with exit status 2.
        try {
            return command.run(arguments);
        } catch (const UsageError &error) {
            printError(QStringLiteral("kvsp %1: %2\nRun \"kvsp %1 --help\" for its arguments.\n").arg(name, error.message()));
        } catch (const PackageError &error) {
            printError(QStringLiteral("kvsp %1: %2\n").arg(name, error.message()));
        }
        return ExitError;
    }
    // An empty name prints just the usage text; an unknown name is named first, then the usage
    // follows.
    printError(name.isEmpty() ? usage() : QStringLiteral("kvsp: unknown command \"%1\"\n\n%2").arg(name, usage()));
    return ExitError;
}
