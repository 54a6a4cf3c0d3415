// The list of every picture the generator makes and the painter of each.
#include "apps/artwork/Artwork.h"

#include "apps/artwork/BonusArt.h"
#include "apps/artwork/FlagArt.h"
#include "apps/artwork/IconArt.h"
#include "apps/artwork/LogoArt.h"
#include "apps/artwork/StoneArt.h"
#include "apps/artwork/TitleArt.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace art {

QVector<Artwork> makeAllArtwork()
{
    QVector<Artwork> all;
    for (int code = 1; code <= kStoneCodeCount; ++code)
        all.append({QStringLiteral("stones/%1.png").arg(stonePictureName(code)), stonePicture(code), 0});
    // The same stones drawn at twice the size, for high-density screens and the zoomed window.
    for (int code = 1; code <= kStoneCodeCount; ++code)
        all.append({QStringLiteral("stones/%1@2x.png").arg(stonePictureName(code)), stonePicture(code, 2), 0});
    // Small pictures with sharp edges suffer from JPEG artefacts, so the icons are stored at high quality.
    all.append({QStringLiteral("bonus/imgBonus1.jpg"), drawBonusIcon(1), 97});
    all.append({QStringLiteral("bonus/imgBonus2.jpg"), drawBonusIcon(2), 97});
    all.append({QStringLiteral("dialogs/flag_de.png"), drawGermanFlag(), 0});
    all.append({QStringLiteral("dialogs/flag_us.png"), drawUnitedStatesFlag(), 0});
    all.append({QStringLiteral("dialogs/splash.png"), drawSplashPicture(), 0});
    all.append({QStringLiteral("dialogs/about_game.png"), drawAboutGamePicture(), 0});
    all.append({QStringLiteral("dialogs/logo.png"), drawMakerLogo(), 0});
    for (int size : kIconSizes)
        all.append({QStringLiteral("desktop/orelode-%1.png").arg(size), drawProgramIcon(size), 0});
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
