// The Windows-1252 codec: script strings, package names and highscore names are single bytes in
// this code page; they are converted only at the edge of the user interface.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Every byte maps to one character; the five bytes the code page leaves undefined map to the
// control character of the same number, as Windows does.
QString decodeWindows1252(QByteArrayView bytes);
// Characters outside the code page become '?'.
QByteArray encodeWindows1252(const QString &text);
