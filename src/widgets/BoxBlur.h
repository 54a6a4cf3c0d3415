// The 3 x 3 box blur that softens the edges of the new-style button.
#pragma once

#include <QImage>

// One pass over an RGB32 picture: every channel of every pixel from x = 1 to width - 2 becomes
// the truncated mean of its nine neighbours; rows beyond the top and bottom repeat the edge rows;
// the leftmost and rightmost columns keep their values.
void boxBlur3x3(QImage &picture);
