// Dark cracked rock that tiles seamlessly: the cave wall behind the splash picture's title.
// (The dialogs' texture is the light sandstone compiled into the widgets library.)
#pragma once

#include <QImage>

namespace art {

inline constexpr int kTextureSize = 128;

QImage drawRockTexture();

} // namespace art
