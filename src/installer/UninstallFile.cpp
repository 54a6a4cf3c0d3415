// Reading an uninstall file back into its sections.
#include "UninstallFile.h"

#include "platform/Codec.h"

#include <QByteArray>

namespace {

// These must equal the lines UninstallData writes byte for byte; a file that differs is refused.
constexpr QByteArrayView kFirstLine = "// Informationen zur Deinstallation";
constexpr QByteArrayView kSecondLine = "// Automatisch erzeugt von Kerv-Setup 2.0";

QString lineError(qsizetype lineNumber, const QString &what)
{
    return QStringLiteral("line %1: %2").arg(lineNumber).arg(what);
}

bool isSectionHeader(QByteArrayView line)
{
    // Needing more than two bytes makes "[]" an ordinary content line, so every section name has
    // at least one character.
    return line.size() > 2 && line.startsWith('[') && line.endsWith(']');
}

// Checks a path line of "dateien" or "ordner"; returns why it is unusable, or an empty text.
QString pathLineProblem(const QString &path, bool isFolder)
{
    if (!path.startsWith(QLatin1Char('/')))
        return QStringLiteral("\"%1\" is not an absolute path").arg(path);
    // The leading slash gives an empty first part, and "//" gives empty parts in between; neither
    // is refused here.
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return QStringLiteral("\"%1\" contains a \"%2\" part").arg(path, part);
    }
    if (isFolder && !path.endsWith(QLatin1Char('/')))
        return QStringLiteral("the folder \"%1\" does not end in \"/\"").arg(path);
    if (!isFolder && path.endsWith(QLatin1Char('/')))
        return QStringLiteral("the file \"%1\" ends in \"/\"").arg(path);
    return {};
}

QString contentLineProblem(const QString &section, const QString &line)
{
    // Any section other than these three belongs to a script, and any line in it is accepted.
    if (section == QLatin1String(kFilesSection))
        return pathLineProblem(line, false);
    if (section == QLatin1String(kFoldersSection))
        return pathLineProblem(line, true);
    if (section == QLatin1String(kRegistrySection) && !splitRegistryLine(line))
        return QStringLiteral("\"%1\" is not a root name followed by \"\\\\\" and a key").arg(line);
    return {};
}

} // namespace

const UninstallSection *UninstallRecord::section(const QString &name) const
{
    for (const UninstallSection &candidate : sections) {
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

std::optional<RecordedRegistryKey> splitRegistryLine(const QString &line)
{
    // Example: in "HKEY_CURRENT_USER\\Software\Maker" the first backslash is at 17 and the
    // character at 18 is a backslash too, so the root is the 17 characters before it and the key
    // path "\Software\Maker" starts at 18.
    const qsizetype cut = line.indexOf(QLatin1Char('\\'));
    // cut -1 means no backslash and cut 0 an empty root name; cut + 1 >= size refuses a backslash
    // that ends the line.
    if (cut <= 0 || cut + 1 >= line.size() || line[cut + 1] != QLatin1Char('\\'))
        return std::nullopt;
    return RecordedRegistryKey{line.left(cut), line.mid(cut + 1)};
}

UninstallFileReading readUninstallFile(QByteArrayView bytes)
{
    UninstallFileReading reading;
    // The size is checked before the bytes are scanned at all.
    if (bytes.size() > kMaxUninstallFileSize) {
        reading.error = QStringLiteral("the file is larger than %1 bytes; no installation records that much")
                            .arg(kMaxUninstallFileSize);
        return reading;
    }
    if (bytes.contains('\0')) {
        reading.error = QStringLiteral("the file holds a NUL byte; it is not a text file");
        return reading;
    }
    if (!bytes.startsWith(kFirstLine)) {
        reading.error = QStringLiteral("the file does not start with \"%1\"; it is not an uninstall file of this installer")
                            .arg(QString::fromLatin1(kFirstLine));
        return reading;
    }
    // A final bare LF gets this more precise message; any other wrong ending falls through to the
    // next check.
    if (bytes.endsWith('\n') && !bytes.endsWith("\r\n")) {
        reading.error = QStringLiteral("its lines end in a line feed without a carriage return");
        return reading;
    }
    if (!bytes.endsWith("\r\n")) {
        reading.error = QStringLiteral("the last line does not end in CR LF; the file is cut short");
        return reading;
    }
    // chopped(2) removes the final CR LF, so splitting on LF leaves no empty element at the end;
    // every element but the last still ends in CR. Example: "a\r\nb\r\n" becomes "a\r\nb" and then
    // ["a\r", "b"].
    const QList<QByteArray> lines = bytes.chopped(2).toByteArray().split('\n');
    UninstallSection *current = nullptr;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const qsizetype number = index + 1;
        QByteArrayView line = lines[index];
        // The last element already lost its CR to chopped, so only the earlier ones are checked
        // and trimmed.
        if (index + 1 < lines.size()) {
            if (!line.endsWith('\r')) {
                reading.error = lineError(number, QStringLiteral("ends in a line feed without a carriage return"));
                return reading;
            }
            line.chop(1);
        }
        if (line.contains('\r')) {
            reading.error = lineError(number, QStringLiteral("holds a carriage return inside the line"));
            return reading;
        }
        // The first three lines are compared as raw bytes, before any decoding.
        if (index < 3) {
            const QByteArrayView expected = index == 0 ? kFirstLine : index == 1 ? kSecondLine : QByteArrayView("");
            if (line != expected) {
                reading.error = lineError(number, QStringLiteral("should be \"%1\"; it is not an uninstall file of this installer")
                                                      .arg(QString::fromLatin1(expected)));
                return reading;
            }
            continue;
        }
        const QString text = decodeWindows1252(line);
        if (isSectionHeader(line)) {
            // The header test used the raw bytes; the name comes from the decoded text with its
            // brackets removed, e.g. "[ordner]" gives "ordner".
            const QString name = text.mid(1, text.size() - 2);
            if (reading.record.section(name)) {
                reading.error = lineError(number, QStringLiteral("the section [%1] appears a second time").arg(name));
                return reading;
            }
            reading.record.sections.append({name, {}});
            // current is set again right after every append, because appending can move the list's
            // elements and leave an older pointer dangling.
            current = &reading.record.sections.last();
            continue;
        }
        if (!current) {
            reading.error = lineError(number, QStringLiteral("stands before the first section"));
            return reading;
        }
        // Lines are checked against the section they stand in, so the same path is valid in
        // "dateien" but refused in "ordner".
        const QString problem = contentLineProblem(current->name, text);
        if (!problem.isEmpty()) {
            reading.error = lineError(number, QStringLiteral("in [%1]: %2").arg(current->name, problem));
            return reading;
        }
        current->lines.append(text);
    }
    // A file of only the first line, or the first two, passes every check above and the loop; this
    // catches it. Example: the first line plus CR LF gives one element.
    if (lines.size() < 3)
        reading.error = QStringLiteral("the file ends inside its first three lines; it is cut short");
    return reading;
}
