// The list of every picture the generator makes, with the file it goes to.
#pragma once

#include <QImage>
#include <QString>
#include <QVector>

namespace art {

struct Artwork {
    QString path;     // relative to the output folder, e.g. "stones/stGold.png"
    QImage image;
    int jpegQuality;  // used when the path ends in ".jpg"
};

QVector<Artwork> makeAllArtwork();

// Writes one picture below `folder`, creating its subfolder; false with a message on failure.
bool saveArtwork(const QString &folder, const Artwork &artwork, QString *error);

} // namespace art
