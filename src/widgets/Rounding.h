// Rounding to the nearest integer with halves going to the even neighbour, as the controls'
// size and position rules expect.
#pragma once

#include <cmath>

inline int roundHalfEven(double value)
{
    // The default floating-point rounding mode is round-to-nearest-even.
    return static_cast<int>(std::nearbyint(value));
}
