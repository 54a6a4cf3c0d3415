// The command line of kvsp: option parsing and the text conversions at its edge.
#include "CommandLine.h"

#include "platform/Codec.h"

#include <cstdio>

namespace {

// Maps an option argument to its long name. "-oFILE" gives "output", "--file=a=b" gives "file"
// (cut at the first '='), and "--set" gives "set".
QString longName(const QString &argument)
{
    if (argument == QLatin1String("-h"))
        return QStringLiteral("help");
    if (argument.startsWith(QLatin1String("-o")))
        return QStringLiteral("output");
    return argument.mid(2).section(QLatin1Char('='), 0, 0);
}

} // namespace

CommandArguments parseCommandArguments(const QStringList &arguments, const QStringList &valueOptions)
{
    CommandArguments result;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // A lone "-" is positional, and so is everything after "--", even "--help".
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            result.positional.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const bool isLong = argument.startsWith(QLatin1String("--"));
        // Only "-h" and "-o" exist as short forms; "-x" or "-vo" fails here.
        if (!isLong && argument != QLatin1String("-h") && !argument.startsWith(QLatin1String("-o")))
            throw UsageError(QStringLiteral("unknown option \"%1\"").arg(argument));
        const QString name = longName(argument);
        if (name == QLatin1String("help")) {
            result.help = true;
            continue;
        }
        // list, get and count pass an empty list, so for them every long option except help is
        // unknown.
        if (!valueOptions.contains(name))
            throw UsageError(QStringLiteral("unknown option \"%1\"").arg(argument));
        QString value;
        // The value is taken from "--name=VALUE" first, then from the rest of "-oVALUE", then from
        // the next argument. "--set=" yields an empty value and does not consume the next
        // argument.
        if (isLong && argument.contains(QLatin1Char('=')))
            value = argument.section(QLatin1Char('='), 1);
        else if (!isLong && argument.size() > 2)
            value = argument.mid(2);
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        else
            throw UsageError(QStringLiteral("the option \"%1\" needs a value").arg(argument));
        // Options stay in the order given, and repeats are kept.
        result.options.push_back({name, value});
    }
    return result;
}

std::pair<QString, QString> splitAssignment(const QString &text, const QString &option)
{
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    // "<= 0" rejects both a missing '=' (index -1) and an empty name such as "=x". The value may
    // be empty and may itself contain '='.
    if (equals <= 0)
        throw UsageError(QStringLiteral("--%1 needs NAME=VALUE, not \"%2\"").arg(option, text));
    return {text.left(equals), text.mid(equals + 1)};
}

QByteArray toPackageBytes(const QString &text)
{
    const QByteArray bytes = encodeWindows1252(text);
    // Decoding the bytes again and comparing catches any character the encoding could not keep,
    // whatever it was turned into.
    if (decodeWindows1252(bytes) != text)
        throw UsageError(QStringLiteral("\"%1\" holds characters that a package (Windows-1252) cannot hold").arg(text));
    return bytes;
}

QString toDisplayText(QByteArrayView bytes)
{
    QString text;
    for (const QChar character : decodeWindows1252(bytes)) {
        // Control characters and DEL are shown as two lowercase hex digits, so a tab becomes
        // "\x09". The backslash is doubled so that a name holding a literal "\x09" still reads
        // differently.
        if (character.unicode() < 0x20 || character.unicode() == 0x7F)
            text += QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
        else if (character == QLatin1Char('\\'))
            text += QStringLiteral("\\\\");
        else
            text += character;
    }
    return text;
}

void printOut(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Writes the raw UTF-8 bytes with no newline added; callers put in their own.
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
}

void printError(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stderr);
}
