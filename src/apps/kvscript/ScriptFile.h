// Reading the script file kvscript runs: a regular file of at most 16 MiB.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Scripts are text written by hand; anything larger is a mistake (or /dev/zero behind a link).
inline constexpr qint64 MaxScriptFileSize = 16 * 1024 * 1024;

// The file's bytes, or nothing with `error` set to a line for standard error ("kvscript: FILE:
// ...") when it cannot be opened, is a pipe or device, or is larger than MaxScriptFileSize.
std::optional<QByteArray> readScriptFile(const QString &path, QString &error);
