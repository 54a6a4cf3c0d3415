// Writes the maker's product catalogue as a PDF file (A4, German).
#pragma once

#include <QString>

// Writes the catalogue to `path`, replacing an older file only when the new one is complete.
// Returns false and a readable reason in `error` when the file cannot be written.
bool writeCatalogue(const QString &path, QString *error);
