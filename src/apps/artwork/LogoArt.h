// The maker's logo for the about box: "Kerv-Software" beside a K of a silver stem and gold arms.
#pragma once

#include <QImage>

namespace art {

inline constexpr int kLogoWidth = 100;
inline constexpr int kLogoHeight = 61;

QImage drawMakerLogo();

} // namespace art
