// The board of Orelode: 32 visible columns of 10 rows, the overflow column 33, and the stone codes.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int BoardColumns = 32;    // the visible field, columns 1..32
inline constexpr int OverflowColumn = 33;  // takes column 32 when a push finds no empty column
inline constexpr int BoardRows = 10;       // row 1 on top; stones rest on row 10

// What a cell holds. Codes 5..8 and 9..12 are the two highlight phases (code + 4, code + 8) of
// a group that is being removed; they exist only during the removal.
enum StoneCode : std::uint8_t { StoneEmpty = 0, StoneGold = 1, StoneRed = 2, StoneBlue = 3, StoneGrey = 4 };
inline constexpr std::uint8_t HighestStoneCode = StoneGrey;

struct TCell {
    std::uint8_t Code = StoneEmpty;
    std::uint8_t Mark = 0;  // visited flag of the flood fills
};

struct CellPos {
    int column = 0;
    int row = 0;
    friend bool operator==(const CellPos &, const CellPos &) = default;
};

class Board {
public:
    // Cells are addressed 1-based: column 1..33, row 1..10.
    TCell &cell(int column, int row);
    const TCell &cell(int column, int row) const;
    std::uint8_t code(int column, int row) const { return cell(column, row).Code; }
    void setCode(int column, int row, std::uint8_t code) { cell(column, row).Code = code; }

    // Inside the playing field (columns 1..32, rows 1..10), where groups are searched.
    static bool inField(int column, int row);

    void ClearBoard();
    void ClearMarks();
    bool ColumnEmpty(int column) const;
    bool hasEmptyCell(int column) const;
    // The bottom-most empty row of a column, or 0 when the column is full.
    int lowestEmptyRow(int column) const;
    void copyColumn(int from, int to);

private:
    std::array<std::array<TCell, BoardRows>, OverflowColumn> m_cells{};
};
