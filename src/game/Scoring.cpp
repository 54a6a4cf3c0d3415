// Points: the value of a gold group, safe addition to the score, and the bonus bar's progress.
#include "Scoring.h"

#include <algorithm>
#include <limits>

int GoldPoints(int groupSize)
{
    // Tiers switch at 10, 20 and 30: 10 stones give 1000, and 11 give 20 × 121 = 2420.
    const int square = groupSize * groupSize;
    if (groupSize <= 10)
        return 10 * square;
    if (groupSize <= 20)
        return 20 * square;
    if (groupSize <= 30)
        return 30 * square;
    return 40 * square;
}

int addPoints(int score, qint64 points)
{
    // The sum is formed in qint64, so huge or negative points cannot wrap; a penalty at score 0
    // stays 0.
    const qint64 sum = qint64(score) + points;
    return int(std::clamp<qint64>(sum, 0, std::numeric_limits<int>::max()));
}

int BonusBarRange(bool holdsNuggetIcon)
{
    // Without a nugget icon, the bar spans NuggetBonusStep; while one is held, it spans
    // ConversionBonusStep.
    return holdsNuggetIcon ? ConversionBonusStep : NuggetBonusStep;
}

double BonusBarShare(int score, int baseline, bool holdsNuggetIcon)
{
    return double(qint64(score) - baseline) / BonusBarRange(holdsNuggetIcon);
}

int PointsToNextBonus(int score, int baseline, bool holdsNuggetIcon)
{
    // The range minus the points earned since the baseline, computed in qint64.
    return int(BonusBarRange(holdsNuggetIcon) - (qint64(score) - baseline));
}
