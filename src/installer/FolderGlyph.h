// The 16 x 16 picture of the folder chooser's new-folder button, drawn in code.
#pragma once

#include <QIcon>
#include <QImage>

// A yellow folder with a small star for "new"; `enabled` false gives the greyed look.
QImage newFolderGlyph(bool enabled);

// Both looks in one icon (normal and disabled modes).
QIcon newFolderIcon();
