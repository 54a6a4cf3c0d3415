// installFile: a value of the package written as a file, folders made on the way.
#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

class TXML;
struct TXMLNode;
class UninstallData;

// installFile. install writes the value at `packagePath` as the file `target` (a local path):
// makes the folders above it (recorded under "ordner"), writes the bytes to a temporary file
// beside the target and renames it over the target, then records the target under "dateien".
// The bytes go from the package file to the target inside the kernel where the system can,
// otherwise straight from the package's mapping in pieces, so memory does not grow with the
// value's size. Raises ScriptHostError naming the path when the package holds no value there
// (nothing is made), and naming the file and the reason when it cannot be written (the folders
// made stay recorded, the target is left as it was).
class PackageFileInstaller {
public:
    // The package must outlive the installer.
    explicit PackageFileInstaller(const TXML &package) : m_package(package) {}

    void install(QByteArrayView packagePath, const QString &target, UninstallData &uninstall);

private:
    bool copyInsideKernel(const TXMLNode &attribute, QFile &out, const QString &target);

    const TXML &m_package;
    QFile m_source;   // the package file, opened once for the in-kernel copies
};
