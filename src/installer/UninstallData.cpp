// The uninstall data of one installation.
#include "UninstallData.h"

#include "platform/FolderSync.h"

#include <QSaveFile>

// The third, empty element is the blank line that readUninstallFile requires as line three.
UninstallData::UninstallData()
    : m_lines{QByteArrayLiteral("// Informationen zur Deinstallation"),
              QByteArrayLiteral("// Automatisch erzeugt von Kerv-Setup 2.0"), QByteArray()}
{
}

void UninstallData::addLine(const QByteArray &section, const QByteArray &line)
{
    // Example: section "ordner" gives "[ordner]"; a header is appended only when indexOf finds
    // none, so each section gets one header.
    const QByteArray header = '[' + section + ']';
    const qsizetype at = m_lines.indexOf(header);
    if (at >= 0) {
        m_lines.insert(at + 1, line);
        return;
    }
    m_lines.append(header);
    m_lines.append(line);
}

QByteArray UninstallData::text() const
{
    QByteArray text;
    for (const QByteArray &line : m_lines)
        text += line + "\r\n";
    return text;
}

bool UninstallData::save(const QString &fileName, QString *error) const
{
    QSaveFile file(fileName);
    const QByteArray bytes = text();
    // The && chain stops at a failed open or a short write, so commit never runs and QSaveFile
    // discards its temporary file instead of replacing the target.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    // The folder is synced only after a successful commit.
    if (written)
        syncFolderOf(fileName);
    return written;
}
