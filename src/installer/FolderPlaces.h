// The places the folder chooser's place box offers: the home folder, the file system root and the
// mounted volumes a user keeps files on.
#pragma once

#include <QList>
#include <QString>

struct FolderPlace {
    QString path;   // absolute and clean, without a trailing "/" except the root itself
    QString text;   // what the place box shows
};

// Home first, then "/", then the mounted volumes in mount order; each folder once, pseudo file
// systems (proc, sys, run-time folders, bind-mounted files) left out.
QList<FolderPlace> folderPlaces();

// The index of the place that holds `folder` most closely (the longest matching path), or -1.
int placeHolding(const QList<FolderPlace> &places, const QString &folder);
