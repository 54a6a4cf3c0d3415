// The game's one pseudo-random generator on a Mersenne twister.
#include "GameRandom.h"

int GameRandom::Random(int n)
{
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}
