// kvsp get and kvsp count: the installer's own lookups, from the command line.
#include "CommandLine.h"
#include "Commands.h"
#include "installer/xml.h"

#include <QFile>
#include <cstdio>

namespace {

const char *const getHelp =
    "Usage: kvsp get PACKAGE PATH\n"
    "Writes the value of the attribute at PATH to standard output as raw bytes, found as the\n"
    "installer finds it: element names keep their letter case, the attribute name (the last\n"
    "component) ignores it, and \"file[2]\" is the second element named file.\n"
    "Exits with 1 when PATH leads to no attribute.\n";

const char *const countHelp =
    "Usage: kvsp count PACKAGE PATH\n"
    "Prints how many elements named like the last component of PATH stand under the element that\n"
    "the other components name (under the root for a path of one component); 0 when there is none.\n";

// The package and the path of a lookup command, the path as package bytes.
std::pair<QString, QByteArray> packageAndPath(const CommandArguments &parsed)
{
    // Exactly two positional arguments: a third argument is an error too, not ignored.
    if (parsed.positional.size() != 2)
        throw UsageError(QStringLiteral("give a package and a path"));
    // The path is converted before the package is opened, so a path with characters outside
    // Windows-1252 fails as a usage error first.
    return {parsed.positional[0], toPackageBytes(parsed.positional[1])};
}

} // namespace

int runGet(const QStringList &arguments)
{
    const CommandArguments parsed = parseCommandArguments(arguments, {});
    if (parsed.help) {
        printOut(QLatin1StringView(getHelp));
        return ExitSuccess;
    }
    const auto [fileName, path] = packageAndPath(parsed);
    TXML package;
    package.LoadFromFile(fileName);
    // The lookup comes first, so a missing attribute gives exit status 1 with nothing written to
    // standard output.
    if (!package.findAttribute(path)) {
        printError(QStringLiteral("kvsp get: the path \"%1\" leads to no attribute\n").arg(parsed.positional[1]));
        return ExitNoAttribute;
    }
    QFile out;
    // Standard output is wrapped unbuffered and opened without the text flag, so the value's bytes
    // go out unchanged with no newline added. A failed open or write gives exit status 2.
    if (!out.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered) || !package.writeValue(path, out)) {
        printError(QStringLiteral("kvsp get: cannot write to standard output: %1\n").arg(out.errorString()));
        return ExitError;
    }
    return ExitSuccess;
}

int runCount(const QStringList &arguments)
{
    const CommandArguments parsed = parseCommandArguments(arguments, {});
    if (parsed.help) {
        printOut(QLatin1StringView(countHelp));
        return ExitSuccess;
    }
    const auto [fileName, path] = packageAndPath(parsed);
    TXML package;
    package.LoadFromFile(fileName);
    // Prints only the number and a newline, so the output is easy to use from a shell.
    printOut(QStringLiteral("%1\n").arg(package.CountElements(path)));
    return ExitSuccess;
}
