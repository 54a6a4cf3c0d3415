// File paths as scripts give them: Windows-1252 bytes, often written for Windows with
// backslashes. The machine functions turn them into local paths here and back into script text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The local path of a script's file path: decoded from Windows-1252, every backslash taken as "/".
QString scriptFilePath(QByteArrayView bytes);
// A local path as script text (characters outside Windows-1252 become '?').
QByteArray scriptText(const QString &path);

// Whether a script's target is an address ("https://...", "mailto:...") rather than a file:
// it starts with a scheme of two or more letters and a colon, so "C:\x" is not one.
bool isScriptAddress(const QString &target);

// The drive part of a Windows path: "C:" of "C:\x", "\\server\share" of "\\server\share\x";
// empty for every other path, Linux paths included.
QByteArray extractFileDrive(QByteArrayView name);
