// kvsp pack: builds the package tree from the command line and writes it, streaming the payload.
#include "CommandLine.h"
#include "Commands.h"
#include "PackProgress.h"
#include "installer/PackageWriter.h"

namespace {

const char *const packHelp =
    "Usage: kvsp pack -o OUT [--script FILE] [--file ID=PATH]... [--set PATH=TEXT]... [--set-file PATH=FILE]...\n"
    "Writes a package: a root without a name holding the element \"xml\".\n"
    "\n"
    "  -o, --output OUT      the package to write; it replaces OUT only once it is complete\n"
    "  --script FILE         the install script: attribute \"text\" of xml.program (FILE's bytes as\n"
    "                        they are; the installer reads them as Windows-1252)\n"
    "  --file ID=PATH        a payload file: a new element \"file\" under xml.binfiles with the\n"
    "                        attributes \"id\" (ID) and \"bin\" (the bytes of PATH); repeatable\n"
    "  --set PATH=TEXT       the attribute at the dotted PATH holds TEXT (stored as Windows-1252)\n"
    "  --set-file PATH=FILE  the attribute at the dotted PATH holds the bytes of FILE\n"
    "  -h, --help            show this help\n"
    "\n"
    "The script goes in first, then the files in the order given, then every --set and --set-file\n"
    "in the order given, so xml.binfiles.file[2].size is an attribute of the second --file.\n"
    "Elements along a path are made as needed; an index may name the next element of its name but\n"
    "not skip one. Setting an attribute that exists (letter case ignored) replaces its value.\n"
    "A value holds at most 2 GiB - 1 bytes; the package as a whole may be larger.\n";

// Holds the options sorted by kind. output and script stay null until given, and readPlan tells
// "not given" from "given empty" by that.
struct PackPlan
{
    QString output;
    QString script;
    std::vector<std::pair<QString, QString>> files;     // id, path
    std::vector<CommandOption> assignments;             // set / set-file, in order
};

// Options are read in the order given. output and script are accepted once each, and "--file" is
// split into id and path at once. "--set" and "--set-file" are kept unsplit and are split only in
// buildTree.
PackPlan readPlan(const CommandArguments &arguments)
{
    PackPlan plan;
    for (const CommandOption &option : arguments.options) {
        if (option.name == QLatin1String("output") || option.name == QLatin1String("script")) {
            QString &target = option.name == QLatin1String("output") ? plan.output : plan.script;
            // The check is isNull, so "--script=" followed by "--script x" counts as given twice.
            if (!target.isNull())
                throw UsageError(QStringLiteral("--%1 is given twice").arg(option.name));
            target = option.value;
        } else if (option.name == QLatin1String("file")) {
            // Split at the first '=': "--file a=b=c" gives id "a" and path "b=c".
            plan.files.push_back(splitAssignment(option.value, option.name));
        } else {
            plan.assignments.push_back(option);
        }
    }
    // pack takes no positional arguments.
    if (!arguments.positional.isEmpty())
        throw UsageError(QStringLiteral("unexpected argument \"%1\"").arg(arguments.positional.first()));
    // The check here is isEmpty, so "-o ''" counts as missing just like no -o at all.
    if (plan.output.isEmpty())
        throw UsageError(QStringLiteral("the package to write is missing (-o OUT)"));
    return plan;
}

// The order of the calls decides the element indices: the script goes in first, then each --file,
// then the assignments. An assignment to xml.binfiles.file[N] therefore reaches a file added
// earlier.
void buildTree(const PackPlan &plan, PackageTree &tree)
{
    tree.element("xml");   // present even in a package that holds nothing else
    if (!plan.script.isNull())
        tree.setAttribute("xml.program.text", PackageValue::fromFile(plan.script));
    for (const auto &[id, path] : plan.files) {
        PackageBuildNode &file = tree.element("xml.binfiles").appendChild("file");
        // The id is stored as Windows-1252 bytes, while the path stays a QString because it names
        // a file on this machine.
        file.setAttribute("id", PackageValue::fromBytes(toPackageBytes(id)));
        file.setAttribute("bin", PackageValue::fromFile(path));
    }
    for (const CommandOption &option : plan.assignments) {
        const auto [path, value] = splitAssignment(option.value, option.name);
        // A --set value is command-line text and is converted to Windows-1252. A --set-file value
        // names a file whose bytes are stored as they are.
        tree.setAttribute(toPackageBytes(path), option.name == QLatin1String("set")
                                                    ? PackageValue::fromBytes(toPackageBytes(value))
                                                    : PackageValue::fromFile(value));
    }
}

} // namespace

int runPack(const QStringList &arguments)
{
    const CommandArguments parsed = parseCommandArguments(
        arguments, {QStringLiteral("output"), QStringLiteral("script"), QStringLiteral("file"),
                    QStringLiteral("set"), QStringLiteral("set-file")});
    if (parsed.help) {
        printOut(QLatin1StringView(packHelp));
        return ExitSuccess;
    }
    const PackPlan plan = readPlan(parsed);
    PackageTree tree;
    buildTree(plan, tree);   // every input is checked here, before the output is touched
    PackProgress progress(plan.output);
    // Each progress report from savePackage goes to the progress line. If the save throws, the
    // destructor of progress still ends the line before main prints the error.
    savePackage(tree, plan.output, [&progress](qint64 written, qint64 total) { progress.update(written, total); });
    // Ends the progress line with a newline, but only if one was drawn.
    progress.finish();
    return ExitSuccess;
}
