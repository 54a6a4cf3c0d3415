// The pictures that show the game itself: the splash title picture (306 x 230) and the about box's
// picture of the game (298 x 224).
#pragma once

#include <QImage>

namespace art {

QImage drawSplashPicture();
QImage drawAboutGamePicture();

} // namespace art
