// The command line of kvuninstall: options, the file name and the help text.
#include "UninstallOptions.h"

const char *const kUninstallUsage = "usage: kvuninstall [--dry-run] [--yes] UNINSTALL-FILE\n";

const char *const kUninstallHelp =
    "Removes what an installation recorded in its uninstall file: every file of [dateien], then\n"
    "every folder of [ordner] that is empty by then (deepest first), then every key of [registry]\n"
    "with its values and subkeys. Sections that the install script wrote are listed and left\n"
    "alone. It lists what it will remove and asks once: in a dialog when a display is available,\n"
    "on the terminal otherwise (y or yes goes ahead; anything else, or no input, stops).\n"
    "\n"
    "Never removed: anything the file does not record, a folder that still holds something,\n"
    "whatever a symbolic link points to (a recorded link is removed as a link, and nothing is\n"
    "removed through a link inside a recorded folder), a root key or a first-level key such as\n"
    "HKEY_CURRENT_USER\\Software. A damaged file, or one this installer did not write, is refused\n"
    "and nothing is removed.\n"
    "\n"
    "The uninstall file is removed last, and only when nothing was kept that a later run could\n"
    "still remove; otherwise it stays, so that you can run kvuninstall again once you have dealt\n"
    "with what was kept.\n"
    "\n"
    "  --dry-run    remove nothing and ask nothing; report what a run would remove and keep\n"
    "  --yes        do not ask\n"
    "  -h, --help   show this text\n"
    "\n"
    "Exit status: 0 everything recorded is gone, 1 bad usage or a file that cannot be read or is\n"
    "refused (nothing removed), 2 done but something was kept (see the report), 3 the question was\n"
    "answered no (nothing removed). With --dry-run the status is the one a run would give.\n";

UninstallOptions parseUninstallOptions(const QStringList &arguments)
{
    UninstallOptions options;
    QStringList files;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            files.append(argument);
        else if (argument == QLatin1String("--"))
            optionsEnded = true;
        else if (argument == QLatin1String("--dry-run"))
            options.dryRun = true;
        else if (argument == QLatin1String("--yes"))
            options.yes = true;
        else if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            options.help = true;
        else
            options.error = QStringLiteral("unknown option \"%1\"").arg(argument);
    }
    if (options.error.isEmpty() && !options.help) {
        if (files.isEmpty())
            options.error = QStringLiteral("no uninstall file given");
        else if (files.size() > 1)
            options.error = QStringLiteral("one uninstall file at a time, not %1").arg(files.size());
    }
    if (!files.isEmpty())
        options.file = files.first();
    return options;
}
