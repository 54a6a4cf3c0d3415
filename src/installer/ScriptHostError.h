// The error of a host function: the call does not complete and the script's run ends. The
// dispatcher fills in the function's name; the run shows one box with both and stops.
#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

class ScriptHostError : public std::runtime_error {
public:
    explicit ScriptHostError(const QString &message, const QByteArray &function = QByteArray())
        : std::runtime_error(message.toStdString()), m_message(message), m_function(function)
    {
    }

    const QString &message() const { return m_message; }
    // The host function that raised it; empty until the dispatcher has seen it.
    const QByteArray &function() const { return m_function; }
    ScriptHostError withFunction(const QByteArray &function) const { return ScriptHostError(m_message, function); }

    // The text of the error box: "<function>: <message>".
    QString text() const;

private:
    QString m_message;
    QByteArray m_function;
};
