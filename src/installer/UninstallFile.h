// Reads an uninstall file back into its sections, strictly: anything the installer could not
// have written is refused before a single item is removed.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One "[name]" section with its lines, in file order (so newest first), decoded from Windows-1252.
struct UninstallSection {
    QString name;
    QStringList lines;
};

struct UninstallRecord {
    QList<UninstallSection> sections;

    // The section of that name, or nullptr.
    const UninstallSection *section(const QString &name) const;
};

// The result of reading: the record, or why the bytes are not a usable uninstall file.
struct UninstallFileReading {
    UninstallRecord record;
    QString error;   // empty when the file was accepted

    bool ok() const { return error.isEmpty(); }
};

// The sections the installer itself writes; every other section belongs to the install script.
inline constexpr char kFilesSection[] = "dateien";
inline constexpr char kFoldersSection[] = "ordner";
inline constexpr char kRegistrySection[] = "registry";

// Larger files are refused unread: a real installation records a few thousand lines at most.
inline constexpr qsizetype kMaxUninstallFileSize = 8 * 1024 * 1024;

// A "registry" line cut apart: "HKEY_CURRENT_USER\\Software\Maker" is the root name
// "HKEY_CURRENT_USER" and the key path "\Software\Maker". Nothing when the line has no root name
// or no backslash after the one that ends it.
struct RecordedRegistryKey {
    QString rootName;
    QString keyPath;
};
std::optional<RecordedRegistryKey> splitRegistryLine(const QString &line);

// Accepts exactly what the installer writes: the two comment lines and an empty line, then
// "[name]" sections; every line ends in CR LF; no NUL byte, no lone CR or LF. In "dateien" and
// "ordner" every line is an absolute path without "." or ".." parts ("ordner" lines end in "/",
// "dateien" lines do not); a "registry" line is a root name, "\\" and a key path. A section name
// may stand only once.
UninstallFileReading readUninstallFile(QByteArrayView bytes);
