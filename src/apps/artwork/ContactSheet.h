// A sheet of every picture at 1x and 4x with a sample board, for looking at the artwork as a whole.
#pragma once

#include "apps/artwork/Artwork.h"

#include <QImage>

namespace art {

QImage makeContactSheet(const QVector<Artwork> &artwork);
// The sample board on its own, drawn as the game draws it (1024 x 361).
QImage makeSampleBoardPicture();

} // namespace art
