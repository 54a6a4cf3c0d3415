// Where the game's files are: the sounds, the help pages and the catalogue lie beside the program
// as built (and as the game's own setup installs them), or in the shared data folder "orelode"
// when the game was installed into a prefix (bin/orelode with share/orelode).
#pragma once

#include <QString>
#include <QStringList>

// The name of the game's folder below a data folder such as /usr/share.
inline constexpr char GameDataFolderName[] = "orelode";

// The first folder that holds the game's files ("sounds" or "hilfe"), looked for in this order:
// the program's own folder, "../share/orelode" beside it, "orelode" in each data folder (the
// user's first, then the system's). When none does, the program's folder.
QString gameFilesFolder(const QString &programFolder, const QStringList &dataFolders);

// The same for this program: its folder and the XDG data folders. Ends without a separator.
QString gameFilesFolder();
