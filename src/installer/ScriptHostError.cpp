// The error of a host function.
#include "ScriptHostError.h"

QString ScriptHostError::text() const
{
    if (m_function.isEmpty())
        return m_message;
    return QString::fromLatin1(m_function) + QStringLiteral(": ") + m_message;
}
