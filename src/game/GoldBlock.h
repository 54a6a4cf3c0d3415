// The read-out under the board: the largest gold group, the free columns and their colour.
// It works on a snapshot of the codes, so it never touches the board's marks.
#pragma once

#include "Board.h"

#include <QColor>
#include <QList>
#include <QString>

struct LargestGoldBlock {
    int size = 0;  // 0 when the board holds no gold
    CellPos cell;  // where the group was met first
};

// Searches column by column (rows 1..10 in each); on a tie the group met first wins.
LargestGoldBlock FindLargestGoldBlock(const Board &board);

// The cells of the gold group that holds the cell, in the order they are labelled (left, right,
// lower, upper); empty when the cell holds no gold.
QList<CellPos> GoldBlockCells(const Board &board, CellPos cell);

// Completely empty columns among 1..32.
int FreeColumns(const Board &board);

// Decimal with "." before the last three digits from 1000 and before the last six from 1000000.
QString FormatThousands(int n);

// White with four or more free columns, orange with two or three, red with one or none.
QColor FreeColumnsColour(int freeColumns);
