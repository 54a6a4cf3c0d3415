// installFile: a value of the package written as a file.
#include "InstallFile.h"

#include "FolderCreation.h"
#include "PackageError.h"
#include "PackageFileCopy.h"
#include "PackageFormat.h"
#include "ScriptFilePath.h"
#include "ScriptHostError.h"
#include "UninstallData.h"
#include "platform/Codec.h"
#include "xml.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void cannotWrite(const QString &target, const QString &reason)
{
    throw ScriptHostError(QStringLiteral("Konnte die Datei \"%1\" nicht schreiben: %2").arg(target, reason));
}

// Where the attribute's value starts in the package file: after its record, its name string and
// the value's own length header.
qint64 valueOffset(const TXMLNode &attribute)
{
    qint64 offset = attribute.Offset + PackageFormat::RecordSize + PackageFormat::StringHeaderSize;
    if (attribute.HasName)
        offset += PackageFormat::StringHeaderSize + attribute.Name.size();
    return offset;
}

// A new, empty file beside the target that no one else uses; it gets the permissions a new file
// of this user gets.
void openTemporaryBeside(const QString &target, QFile &file)
{
    const QFileInfo info(target);
    const QString stem = info.path() + QStringLiteral("/.kvpart-%1-").arg(QCoreApplication::applicationPid());
    for (int attempt = 0;; ++attempt) {
        file.setFileName(stem + QString::number(attempt));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return;
        if (!QFile::exists(file.fileName()) || attempt >= 1000)
            cannotWrite(target, file.errorString());
    }
}

// Packages keep no file modes, so a value that starts like a program (an ELF header or "#!")
// becomes executable for everyone who may read it, as a program copied by a package manager is.
void markProgramExecutable(QFile &file, QByteArrayView bytes)
{
    if (!bytes.startsWith("\x7f" "ELF") && !bytes.startsWith("#!"))
        return;
    QFileDevice::Permissions permissions = file.permissions();
    if (permissions & QFileDevice::ReadOwner)
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (permissions & QFileDevice::ReadGroup)
        permissions |= QFileDevice::ExeGroup;
    if (permissions & QFileDevice::ReadOther)
        permissions |= QFileDevice::ExeOther;
    file.setPermissions(permissions);
}

const TXMLNode &valueAt(const TXML &package, QByteArrayView packagePath)
{
    const TXMLNode *attribute = nullptr;
    try {
        attribute = package.findAttribute(packagePath);
    } catch (const PackageError &error) {
        throw ScriptHostError(error.message());
    }
    if (!attribute) {
        throw ScriptHostError(
            QStringLiteral("Das Paket enthält unter \"%1\" keinen Wert").arg(decodeWindows1252(packagePath)));
    }
    return *attribute;
}

} // namespace

// Copies the value inside the kernel. False when this pair of files cannot be copied that way
// and nothing was written yet; raises on every other failure.
bool PackageFileInstaller::copyInsideKernel(const TXMLNode &attribute, QFile &out, const QString &target)
{
    if (m_source.fileName() != m_package.fileName() || !m_source.isOpen()) {
        m_source.close();
        m_source.setFileName(m_package.fileName());
        if (!m_source.open(QIODevice::ReadOnly))
            return false;
    }
    const qint64 start = valueOffset(attribute);
    const qint64 length = attribute.Value.size();
    qint64 done = 0;
    while (done < length) {
        const qint64 copied = copyFileRange(m_source.handle(), start + done, out.handle(), done, length - done);
        if (copied < 0 && done == 0 && copyFileRangeUnsupported(errno))
            return false;
        if (copied < 0)
            cannotWrite(target, systemReason(errno));
        if (copied == 0)
            cannotWrite(target, QStringLiteral("das Paket endet vorzeitig"));
        done += copied;
    }
    return true;
}

void PackageFileInstaller::install(QByteArrayView packagePath, const QString &target, UninstallData &uninstall)
{
    const TXMLNode &attribute = valueAt(m_package, packagePath);
    createFolders(target, uninstall);

    QFile part;
    openTemporaryBeside(target, part);
    try {
        if (!attribute.Value.isEmpty() && !copyInsideKernel(attribute, part, target)
            && !m_package.writeValue(packagePath, part))
            cannotWrite(target, part.errorString());
        part.close();
        if (part.error() != QFileDevice::NoError)
            cannotWrite(target, part.errorString());
        markProgramExecutable(part, attribute.Value);
        if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
            cannotWrite(target, systemReason(errno));
    } catch (...) {
        part.remove();
        throw;
    }
    uninstall.addLine("dateien", scriptText(target));
}
