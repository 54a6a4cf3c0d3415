// The program icon for desktop menus: four stones of the board on a dark tile with a gold rim.
#pragma once

#include <QImage>

namespace art {

// The sizes of the icon pictures installed for the desktop (the scalable one is an SVG file).
inline constexpr int kIconSizes[] = {48, 128, 256};

// The icon as a square picture of `size` pixels with a transparent background.
QImage drawProgramIcon(int size);

} // namespace art
