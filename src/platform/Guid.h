// Globally unique identifiers in the braces form: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
#pragma once

#include <QString>

QString createGuid();
