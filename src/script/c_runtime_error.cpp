// The runtime errors of the install-script language.
#include "c_runtime_error.h"

// Keeps the text twice: as the QString in text, and converted to a std::string for what().
TCRuntimeError::TCRuntimeError(const QString &errorText)
    : std::runtime_error(errorText.toStdString()), text(errorText)
{
}

void raiseRuntimeError(const QString &what, int line, int column)
{
    throw TCRuntimeError(QStringLiteral("Laufzeitfehler im C-Interpreter:\r%1 (Zeile %2, Spalte %3).")
                             .arg(what)
                             .arg(static_cast<uint>(line))
                             .arg(static_cast<uint>(column)));
}

namespace TCRuntimeText {

QString numberOutOfRange(const QByteArray &digits)
{
    // The digits are read as Latin-1, so each byte becomes one character.
    return QStringLiteral("Zahl %1 außerhalb des Wertebereichs").arg(QString::fromLatin1(digits));
}

QString indexOutOfRange(qint64 index)
{
    return QStringLiteral("Index %1 außerhalb des Feldes").arg(index);
}

QString arraySizeOutOfRange(qint64 count)
{
    return QStringLiteral("Feldgröße %1 nicht möglich").arg(count);
}

QString memoryBudget(qint64 megabytes)
{
    return QStringLiteral("Zu viel Speicher belegt (mehr als %1 MB)").arg(megabytes);
}

} // namespace TCRuntimeText
