// Where the installer finds its package: beside the program, under the program's own name.
#pragma once

#include <QString>

// The program's folder, then its file name up to and including the first "." and "kvsp":
// /x/setup.exe installs from /x/setup.kvsp, /x/my.setup.exe from /x/my.kvsp. A name without
// "." (the usual program name on Linux) gets ".kvsp": /x/mysetup installs from /x/mysetup.kvsp.
QString packageFileNameFor(const QString &programPath);
