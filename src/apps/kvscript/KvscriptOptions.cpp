// The command line of kvscript.
#include "KvscriptOptions.h"

// Reads from index 1, so the program name is skipped. A bad argument does not stop the scan: each
// error overwrites the one before it, and the message kept is the last one met.
KvscriptOptions parseKvscriptOptions(const QStringList &arguments)
{
    KvscriptOptions options;
    bool optionsEnded = false;   // after "--" every argument is a file name
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (optionsEnded) {
            if (options.script.isEmpty())
                options.script = argument;
            else
                options.error = QStringLiteral("kvscript: unexpected argument %1").arg(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
        } else if (argument == QLatin1String("--package")) {
            if (i + 1 >= arguments.size())
                options.error = QStringLiteral("kvscript: --package takes a package file");
            else if (!options.package.isEmpty())
                options.error = QStringLiteral("kvscript: --package given twice");
            // The value is taken even when the option was a duplicate, so the argument after
            // "--package" is always consumed and never mistaken for the script.
            options.package = i + 1 < arguments.size() ? arguments[++i] : QString();
        } else if (argument == QLatin1String("--answer")) {
            // The value is lowercased, so "YES" and "No" are accepted. A missing value becomes an
            // empty string and falls into the error branch.
            const QString value = i + 1 < arguments.size() ? arguments[++i].toLower() : QString();
            if (value == QLatin1String("yes"))
                options.answers.append(MessageAnswer::Yes);
            else if (value == QLatin1String("no"))
                options.answers.append(MessageAnswer::No);
            else
                options.error = QStringLiteral("kvscript: --answer takes yes or no");
        } else if (options.script.isEmpty() && !argument.startsWith(QLatin1String("--"))) {
            // Only a double dash marks an option here, so the first argument like "-x" or a lone
            // "-" becomes the script.
            options.script = argument;
        } else {
            options.error = QStringLiteral("kvscript: unexpected argument %1").arg(argument);
        }
    }
    // "--help" without a script is not an error. An error found earlier still wins over help,
    // because main checks the error first.
    if (options.error.isEmpty() && options.script.isEmpty() && !options.help)
        options.error = QStringLiteral("kvscript: no script given");
    return options;
}
