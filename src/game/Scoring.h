// Points: the value of a gold group, safe addition to the score, and the bonus bar's progress.
#pragma once

#include <QtGlobal>

// 10·n² up to 10 stones, 20·n² up to 20, 30·n² up to 30, 40·n² above.
int GoldPoints(int groupSize);

// The score plus the points, held within 0..2^31-1 so that no sum can wrap around.
int addPoints(int score, qint64 points);

inline constexpr int NuggetBonusStep = 100000;      // a gold-nugget icon every 100000 points
inline constexpr int ConversionBonusStep = 200000;  // a gold-conversion icon every 200000

// The points the bonus bar measures towards: 200000 while a nugget icon is held, else 100000.
int BonusBarRange(bool holdsNuggetIcon);
// Filled share of the bonus bar, 0..1 in play.
double BonusBarShare(int score, int baseline, bool holdsNuggetIcon);
// The points missing until the bar is full (the hint over the bar).
int PointsToNextBonus(int score, int baseline, bool holdsNuggetIcon);
