// The stand-in screenshot of the help pages: a drawn mock-up of the game window, marked as a preview,
// until a real screenshot of the game takes its place under the same file name.
#pragma once

#include <QString>

// Writes a 640 x 240 PNG to `path` with German (`english` false) or English captions.
bool writePreviewScreenshot(const QString &path, bool english, QString *error);
