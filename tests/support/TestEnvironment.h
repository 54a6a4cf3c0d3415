// What every test program shares: a temporary HOME made before Qt starts, removed at the end.
#pragma once

#include <QString>

// The temporary home folder of this test program (HOME, with XDG_* folders inside it).
QString testHome();
// A new empty folder inside the temporary home, for one test.
QString makeTestFolder(const QString &name);
