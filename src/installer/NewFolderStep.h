// The folder chooser's new-folder step: the small window that asks for the name, and making the
// folder one level below the current one.
#pragma once

#include <QString>
#include <optional>

class QWidget;

// Shows the window "Einen neuen Ordner erstellen..." modally over `parent`. The typed name when
// the user confirmed, nothing when cancelled.
std::optional<QString> askNewFolderName(QWidget *parent);

// Creates the folder `name` directly inside `parentFolder`. False when the name is empty, ".",
// ".." or holds a "/" (it must be one level), when it exists already, or the system refuses.
bool createSubfolder(const QString &parentFolder, const QString &name);
