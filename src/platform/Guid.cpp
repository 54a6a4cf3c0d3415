// Globally unique identifiers from QUuid.
#include "Guid.h"

#include <QUuid>

QString createGuid()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}
