// The two flags of the language chooser, 60 x 37: German and United States.
#pragma once

#include <QImage>

namespace art {

inline constexpr int kFlagWidth = 60;
inline constexpr int kFlagHeight = 37;

QImage drawGermanFlag();
QImage drawUnitedStatesFlag();

} // namespace art
