// The one error that the package reader, its path lookups and the package writer raise.
#include "PackageError.h"

PackageError::PackageError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}
