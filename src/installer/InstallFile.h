// installFile: a value of the package written as a file, folders made on the way.
#pragma once

#include <QByteArrayView>
#include <QString>

class TXML;
class UninstallData;

// Writes the value at `packagePath` as the file `target` (a local path): makes the folders above
// it (recorded under "ordner"), writes the bytes to a temporary file beside the target and renames
// it over the target, then records the target under "dateien". The bytes go from the package file
// to the target inside the kernel where the system can, otherwise straight from the package's
// mapping in pieces, so memory does not grow with the value's size.
// Raises ScriptHostError naming the path when the package holds no value there (nothing is made),
// and naming the file and the reason when it cannot be written (the folders made stay recorded,
// the target is left as it was).
void installPackageFile(const TXML &package, QByteArrayView packagePath, const QString &target,
                        UninstallData &uninstall);
