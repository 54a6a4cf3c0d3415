// The background texture of the highscore, name and about dialogs: dark rock that tiles seamlessly.
#pragma once

#include <QImage>

namespace art {

inline constexpr int kTextureSize = 128;

QImage drawRockTexture();

} // namespace art
