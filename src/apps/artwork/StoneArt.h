// The twelve stone pictures of the board: four kinds, each normal and in two highlight phases.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

namespace art {

enum class StoneKind { Gold, Red, Blue, Grey };
enum class StonePhase { Normal, Glow, Flash };

// A stone picture is 40 x 40; the board shows only the block of kStoneBlockSize at kStoneBlockOrigin.
inline constexpr QSize kStonePictureSize(40, 40);
inline constexpr QPoint kStoneBlockOrigin(5, 3);
inline constexpr QSize kStoneBlockSize(30, 33);
inline constexpr int kStoneCodeCount = 12;

// Codes 1..4 are the kinds, 5..8 their first highlight phase, 9..12 their second.
StoneKind stoneKindOf(int code);
StonePhase stonePhaseOf(int code);
QString stonePictureName(int code); // "stGold", "stRot1", ...

// The board's pictures stand on black; a stone for a picture with its own background (the splash)
// is drawn on a transparent one instead.
enum class StoneBackground { Black, Transparent };
// `scale` draws the same stone with that many pixels per picture pixel (2: 80 x 80), for screens
// of a higher density.
QImage drawStone(StoneKind kind, StonePhase phase, StoneBackground background = StoneBackground::Black,
                 int scale = 1);
// Paints a normal stone in block coordinates (0..30 x 0..33) with whatever transform the painter
// has, so larger pictures (the program icon) draw it at any size.
void paintStone(QPainter &painter, StoneKind kind);
QImage stonePicture(int code, int scale = 1);
QImage stoneBlock(const QImage &picture);

} // namespace art
