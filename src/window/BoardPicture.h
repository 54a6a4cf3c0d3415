// The board picture: stones, bonus icons and the bonus bar drawn from the game state, and the
// size labels on the largest gold block.
#pragma once

#include "game/Board.h"
#include "game/BonusIcons.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <cstdint>

class Game;

// What the board picture shows.
struct BoardScene {
    const Board &board;
    const BonusIconList &icons;
    int score = 0;
    int bonusBaseline = 0;
};

BoardScene sceneOf(const Game &game);

// The 40 x 40 picture of a stone code 1..12; a null image for codes without a picture.
const QImage &StonePicture(std::uint8_t code);
// The 100 x 20 picture of a bonus icon kind.
const QImage &BonusIconPicture(BonusIconKind kind);

// The part of a stone picture that is drawn: 30 x 33 pixels from (5, 3).
inline constexpr QRect StoneBlock{5, 3, 30, 33};

// Copies the stone's block to (30·column - 20, 29·row); nothing for a code without a picture.
void DrawStone(QImage &target, std::uint8_t code, int row, int column);
// The whole board picture: black, stones of columns 32..1 from the bottom row up (an upper stone
// covers the top of the one below), the bonus icons, the bonus bar.
void DrawBoard(QImage &target, const BoardScene &scene);

// Blue pixels of the bar: 150 · the filled share, truncated, held within the frame.
int BonusBarFill(int score, int baseline, bool holdsNuggetIcon);

// Writes the block size on each listed stone, centred on the stone, in white bold with a dark
// edge that keeps it readable on the gold.
void LabelGoldBlock(QImage &target, const QList<CellPos> &cells, int size);
