// The command line of kvsp: options in the order given, positional arguments, usage errors, and
// the conversions between command-line text and the Windows-1252 bytes of a package.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

// A mistake in how kvsp was called; the tool prints it with a pointer to the command's --help.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

struct CommandOption
{
    QString name;    // the long form: "output", "file", ...
    QString value;
};

struct CommandArguments
{
    std::vector<CommandOption> options;   // in the order given
    QStringList positional;
    bool help = false;
};

// Reads "--name VALUE", "--name=VALUE" and the short "-o VALUE" / "-oVALUE" for the options that
// `valueOptions` names (long forms; "output" also answers to "-o"), "-h" / "--help", and "--" to
// end the options. Raises UsageError for an unknown option or a missing value.
CommandArguments parseCommandArguments(const QStringList &arguments, const QStringList &valueOptions);

// "NAME=VALUE" cut at the first '='; raises UsageError naming `option` when there is none.
std::pair<QString, QString> splitAssignment(const QString &text, const QString &option);

// Text from the command line as package bytes; raises UsageError for characters that
// Windows-1252 cannot hold.
QByteArray toPackageBytes(const QString &text);

// Package bytes as text for the terminal; control characters are shown as \xNN.
QString toDisplayText(QByteArrayView bytes);

// Writes UTF-8 text to standard output or standard error.
void printOut(const QString &text);
void printError(const QString &text);
