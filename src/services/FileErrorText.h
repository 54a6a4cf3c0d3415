// The game's messages about files it cannot read or write, in the game's language.
#pragma once

#include <QString>

class QFileDevice;

// "Cannot read file "<name>". <reason>" (German: "Die Datei ... kann nicht gelesen werden.").
QString cannotReadFileText(const QString &fileName, const QString &reason);
// "Cannot create file "<name>". <reason>".
QString cannotCreateFileText(const QString &fileName, const QString &reason);

// Why `file` (named `fileName`) could not be opened for reading: a missing file, a folder or no
// permission in the game's language; any other cause in the system's own words.
QString readFailureReason(const QString &fileName, const QFileDevice &file);
// Why `file` could not be written: a missing folder, a folder in the file's place or no
// permission in the game's language; any other cause (a full disk) in the system's own words.
QString createFailureReason(const QString &fileName, const QFileDevice &file);
