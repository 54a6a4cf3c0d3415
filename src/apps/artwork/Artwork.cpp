#include "apps/artwork/Artwork.h"

#include "apps/artwork/StoneArt.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace art {

QVector<Artwork> makeAllArtwork()
{
    QVector<Artwork> all;
    for (int code = 1; code <= kStoneCodeCount; ++code)
        all.append({QStringLiteral("stones/%1.png").arg(stonePictureName(code)), stonePicture(code), 0});
    return all;
}

bool saveArtwork(const QString &folder, const Artwork &artwork, QString *error)
{
    const QString file = QDir(folder).filePath(artwork.path);
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        *error = QStringLiteral("cannot create the folder of %1").arg(file);
        return false;
    }
    QImageWriter writer(file);
    if (file.endsWith(QLatin1String(".jpg"))) {
        writer.setQuality(artwork.jpegQuality);
        writer.setOptimizedWrite(true);
    }
    // 24-bit pictures without transparency stay RGB888 so the files carry no alpha channel.
    const QImage image = artwork.image.hasAlphaChannel() ? artwork.image
                                                         : artwork.image.convertToFormat(QImage::Format_RGB888);
    if (!writer.write(image)) {
        *error = QStringLiteral("cannot write %1: %2").arg(file, writer.errorString());
        return false;
    }
    return true;
}

} // namespace art
