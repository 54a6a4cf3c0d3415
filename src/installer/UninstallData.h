// The uninstall data of one installation: text lines in sections ("[dateien]", "[ordner]",
// "[registry]" and whatever a script adds), newest line first within a section, saved as
// Windows-1252 text with CR LF line ends.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class UninstallData {
public:
    // The three lines every uninstall file starts with.
    UninstallData();

    const QList<QByteArray> &lines() const { return m_lines; }

    // Inserts `line` right after the header "[section]", or appends the header and the line when
    // the section is new. So sections keep the order of their first use, and within one the
    // newest line comes first (folders made along one path are listed deepest first).
    void addLine(const QByteArray &section, const QByteArray &line);

    // Every line followed by CR LF.
    QByteArray text() const;
    // Replaces the file atomically (a temporary file renamed over it). On failure returns false
    // and, when `error` is given, says why; an existing file is then left as it was.
    bool save(const QString &fileName, QString *error = nullptr) const;

private:
    QList<QByteArray> m_lines;
};
