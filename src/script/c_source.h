// The text of a script as the scanner takes it: lines of Windows-1252 bytes.
#pragma once

#include <QByteArray>
#include <QList>

// A line ends at CR LF, at a lone CR or at a lone LF; a NUL byte ends the text.
QList<QByteArray> SplitScriptLines(const QByteArray &text);
