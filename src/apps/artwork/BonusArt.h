// The two bonus icons shown below the board (100 x 20): kind 1 drops gold nuggets into every second
// column, kind 2 is dragged onto a group to turn it into gold.
#pragma once

#include <QImage>

namespace art {

inline constexpr int kBonusIconWidth = 100;
inline constexpr int kBonusIconHeight = 20;

QImage drawBonusIcon(int kind);

} // namespace art
