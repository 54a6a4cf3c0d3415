// The runtime errors of the install-script language: they end the run and carry their text.
#pragma once

#include <QString>
#include <stdexcept>

class TCRuntimeError : public std::runtime_error {
public:
    explicit TCRuntimeError(const QString &text);
    QString text;
};

// "Laufzeitfehler im C-Interpreter:", CR, then `what` with "(Zeile %u, Spalte %u)." appended.
[[noreturn]] void raiseRuntimeError(const QString &what, int line, int column);

// The texts, one place for all of them.
namespace TCRuntimeText {
inline const char *comparison() { return "Parameter in Vergleich nicht kompatibel"; }
inline const char *arithmetic() { return "Parameter in arithmetischer Anweisung nicht kompatibel"; }
inline const char *divisionByZero() { return "Division durch Null"; }
inline const char *divisionOverflow() { return "Überlauf bei ganzzahliger Division"; }
inline const char *missingValue() { return "Ausdruck liefert keinen Wert"; }
inline const char *callDepth() { return "Zu viele verschachtelte Funktionsaufrufe"; }
inline const char *expressionDepth() { return "Ausdruck zu tief verschachtelt"; }
inline const char *stepBudget() { return "Schrittbudget des Laufs aufgebraucht"; }
QString numberOutOfRange(const QByteArray &digits);
QString indexOutOfRange(qint64 index);
QString arraySizeOutOfRange(qint64 count);
QString memoryBudget(qint64 megabytes);
}
