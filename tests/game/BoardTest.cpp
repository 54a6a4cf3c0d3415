// The board model: generated columns, cell mapping, the four flood fills, gravity and the shift
// of a push, and the list of bonus icons.
#include "GameFixture.h"

#include "game/BoardGeometry.h"
#include "game/BoardMoves.h"
#include "game/FloodFill.h"

// A fixed seed makes the counts, and so the 0.02 tolerance, repeatable.
TEST(Board, GeneratedColumnsAreFullAndGoldRichOneTimeInThree)
{
    GameRandom random(2016);
    Board board;
    int gold = 0;
    constexpr int columns = 3000;
    for (int i = 0; i < columns; ++i) {
        // Column 1 is regenerated and overwritten each time; each pass checks all of its rows.
        GenerateColumn(board, 1, random);
        for (int row = 1; row <= BoardRows; ++row) {
            const auto code = board.code(1, row);
            // Every cell lies between StoneGold and StoneGrey: never empty, never a highlight
            // code.
            ASSERT_GE(code, StoneGold);
            ASSERT_LE(code, StoneGrey);
            gold += code == StoneGold;
        }
    }
    // Gold in 1/3 · 1/2 + 2/3 · 1/4 = 1/3 of all cells.
    EXPECT_NEAR(double(gold) / (columns * BoardRows), 1.0 / 3, 0.02);
}

TEST(Board, GoldRichColumnDrawsAThirdForEachCellAndAQuarterOtherwise)
{
    ScriptedRandom random;
    // Draw order: Random(3) = 0 makes the column gold-rich; each row then draws Random(3), where 0
    // means gold at once and anything else is followed by Random(4).
    random.queued = {0, 0, 1, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Board board;
    GenerateColumn(board, 4, random);
    // Row 1 gold from the third, row 2 Random(4) = 3 -> grey, row 3 Random(4) = 0 -> gold.
    EXPECT_EQ(board.code(4, 1), StoneGold);
    EXPECT_EQ(board.code(4, 2), StoneGrey);
    EXPECT_EQ(board.code(4, 3), StoneGold);
    // Row 1 used one draw and row 2 two, so the fifth range is row 3's Random(3).
    EXPECT_EQ(random.ranges.mid(0, 5), (QList<int>{3, 3, 3, 4, 3}));

    ScriptedRandom plain;
    // Random(3) = 1 gives an ordinary column; Random(4) then picks each row directly, value v
    // giving code v + 1 (1 red, 2 blue, 3 grey).
    plain.queued = {1, 1, 2, 3};
    GenerateColumn(board, 5, plain);
    EXPECT_EQ(board.code(5, 1), StoneRed);
    EXPECT_EQ(board.code(5, 2), StoneBlue);
    EXPECT_EQ(board.code(5, 3), StoneGrey);
    // After the queue runs out the remaining rows take ScriptedRandom's fallback, still one
    // Random(4) each: 1 + 10 = 11 draws.
    EXPECT_EQ(plain.ranges.size(), 11) << "one Random(3), then Random(4) per row";
}

TEST(Board, CellAtMapsPixelsToColumnsAndRows)
{
    struct Case {
        int x, y;
        std::optional<CellPos> cell;
    };
    // Column 1 covers x 10..39 and row 1 y 29..57, so cells are 30 wide and 29 high; x 969 is the
    // last pixel of column 32 and 970 would be the overflow column, which has no cell here.
    const Case cases[] = {
        {15, 40, CellPos{1, 1}},   {9, 40, std::nullopt},     {10, 29, CellPos{1, 1}},
        {39, 57, CellPos{1, 1}},   {40, 58, CellPos{2, 2}},   {969, 318, CellPos{32, 10}},
        {970, 100, std::nullopt},  {500, 28, std::nullopt},   {500, 319, std::nullopt},
        {-15, 40, std::nullopt},   {15, -5, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(FloodFill, GroupsJoinThroughSidesNeverCorners)
{
    Board board;
    // Only side neighbours join a group; the diagonal golds of rows 1 and 2 stay apart.
    drawBoard(board, {
        "GR..",
        "RG..",
        "RRG.",
        "GGGG",
    });
    EXPECT_EQ(CountGroup(board, 1, 1), 1) << "touches the other gold only at a corner";
    EXPECT_EQ(CountGroup(board, 2, 2), 1);
    EXPECT_EQ(CountGroup(board, 1, 2), 3) << "the red L";
    EXPECT_EQ(CountGroup(board, 2, 1), 1);
    // The gold bottom row is 4 stones, and the gold at column 3 row 3 touches its third from
    // above: 5.
    EXPECT_EQ(CountGroup(board, 4, 4), 5) << "bottom row and the gold above its third stone";
    EXPECT_EQ(board.code(4, 4), StoneGold) << "counting changes no code";
}

TEST(FloodFill, SearchStaysInsideTheFieldAndLeavesTheOverflowColumnOut)
{
    Board board;
    // Columns 32 and 33 are both blue, yet the count from column 32 is its 10 cells alone: 33 lies
    // outside the search and 31 is red.
    fillColumn(board, 32, StoneBlue);
    fillColumn(board, 33, StoneBlue);
    fillColumn(board, 31, StoneRed);
    EXPECT_EQ(CountGroup(board, 32, 10), 10);
    // A zero mark on column 33 shows the search never visited it.
    EXPECT_EQ(board.cell(33, 5).Mark, 0);
}

TEST(FloodFill, HighlightTwiceThenEraseEmptiesExactlyTheGroup)
{
    Board board;
    drawBoard(board, {
        "BBR",
        "BRR",
        "BBB",
    });
    // The blue group is the six connected blue cells; highlighting adds 4 to each code.
    HighlightGroup(board, 1, 1, StoneBlue);
    // letterOf shows any code above grey as '?'.
    EXPECT_EQ(boardPicture(board)[0].left(3), QStringLiteral("??R"));
    EXPECT_EQ(board.code(1, 3), StoneBlue + 4);
    // Passing the current code, now blue + 4, highlights the same group again, to blue + 8.
    HighlightGroup(board, 1, 1, board.code(1, 1));
    EXPECT_EQ(board.code(3, 3), StoneBlue + 8);
    EXPECT_EQ(board.code(2, 2), StoneRed) << "the red group is untouched";
    EraseGroup(board, 1, 1, board.code(1, 1));
    // Erasing leaves holes; nothing falls, so the red stones keep their rows.
    EXPECT_EQ(boardPicture(board).mid(0, 3), (QStringList{
        QStringLiteral("..R") + QString(29, '.'),
        QStringLiteral(".RR") + QString(29, '.'),
        QString(32, '.'),
    }));
}

TEST(FloodFill, ConversionTurnsTheGroupToGoldAndCountsIt)
{
    Board board;
    drawBoard(board, {
        "RRRG",
        "BRBG",
        "BRBB",
    });
    // From the red at column 2 row 3 the red group is the three of row 1 and column 2's reds in
    // rows 2 and 3: 5.
    EXPECT_EQ(ConvertGroupToGold(board, 2, 3), 5);
    EXPECT_EQ(boardPicture(board)[0].left(4), QStringLiteral("GGGG"));
    EXPECT_EQ(boardPicture(board)[1].left(4), QStringLiteral("BGBG"));
    // The five new golds join the two golds of column 4: 7.
    EXPECT_EQ(CountGroup(board, 1, 1), 7) << "the new gold joins the gold beside it";
}

TEST(BoardMoves, GravityClosesGapsOnlyVertically)
{
    Board board;
    // Each column keeps its stones' order and packs them at the bottom: column 1's R, B, G end in
    // rows 8, 9, 10.
    drawBoard(board, {
        "R..B",
        ".G.B",
        "B...",
        "..X.",
        "....",
        "....",
        "....",
        "G...",
        "....",
        "....",
    });
    board.cell(1, 1).Mark = 1;
    ApplyGravity(board);
    const QStringList picture = boardPicture(board);
    EXPECT_EQ(picture[7].left(4), QStringLiteral("R..."));
    EXPECT_EQ(picture[8].left(4), QStringLiteral("B..B"));
    EXPECT_EQ(picture[9].left(4), QStringLiteral("GGXB"));
    // Marks belong to cells, not stones, so the mark stays in the top left cell while the red
    // stone moves down.
    EXPECT_EQ(board.cell(1, 1).Mark, 1) << "marks stay where they were";
    // No stone moves sideways, so the empty column 5 stays empty.
    EXPECT_TRUE(board.ColumnEmpty(5));
}

TEST(BoardMoves, PushShiftsOnlyTheColumnsLeftOfTheFirstEmptyOne)
{
    Board board;
    // column % 4 + 1 cycles codes 1 to 4, so neighbouring columns always differ and a shift is
    // visible.
    for (int column = 1; column <= BoardColumns; ++column)
        fillColumn(board, column, std::uint8_t(column % 4 + 1));
    fillColumn(board, 5, StoneEmpty);
    fillColumn(board, 9, StoneEmpty);
    const Board before = board;
    // Returns the first empty column; only columns up to it move, the empty one being filled from
    // its left.
    EXPECT_EQ(ShiftColumnsRight(board), 5);
    for (int column = 2; column <= 5; ++column)
        EXPECT_EQ(board.code(column, 3), before.code(column - 1, 3)) << column;
    for (int column = 6; column <= BoardColumns; ++column)
        EXPECT_EQ(board.code(column, 3), before.code(column, 3)) << column;
    EXPECT_TRUE(board.ColumnEmpty(OverflowColumn));
}

TEST(BoardMoves, PushWithoutEmptyColumnMovesColumn32IntoTheOverflow)
{
    Board board;
    for (int column = 1; column <= BoardColumns; ++column)
        fillColumn(board, column, std::uint8_t(column % 4 + 1));
    // With no empty column the whole board moves right and column 32 goes into the overflow; 32 %
    // 4 + 1 is 1, gold.
    EXPECT_EQ(ShiftColumnsRight(board), OverflowColumn);
    EXPECT_EQ(board.code(OverflowColumn, 1), std::uint8_t(32 % 4 + 1));
    EXPECT_FALSE(board.ColumnEmpty(OverflowColumn));
}

TEST(BonusIcons, PlacesAreReusedAndUnknownIdsIgnored)
{
    BonusIconList icons;
    // Places start at 29 and follow at 105-pixel steps: 29, 134.
    EXPECT_EQ(icons.AddBonusIcon(BonusIconKind::GoldConversion).Left, 29);
    EXPECT_EQ(icons.AddBonusIcon(BonusIconKind::GoldNuggets).Left, 134);
    EXPECT_EQ(icons.icons()[0].Id, 1);
    EXPECT_EQ(icons.icons()[1].Id, 2);
    EXPECT_EQ(icons.icons()[1].Top, 330);

    // An id that was never handed out removes nothing.
    icons.RemoveBonusIcon(77);
    EXPECT_EQ(icons.icons().size(), 2);
    icons.RemoveBonusIcon(1);
    const TBonusIcon &again = icons.AddBonusIcon(BonusIconKind::GoldConversion);
    // Adding takes the lowest free place, not the one after the last icon.
    EXPECT_EQ(again.Left, 29) << "the free first place, though 134 is still held";
    EXPECT_EQ(again.Id, 3) << "ids keep counting";
    icons.clear();
    // clear empties the list but not the id counter, so ids go on from 4.
    EXPECT_EQ(icons.AddBonusIcon(BonusIconKind::GoldNuggets).Id, 4);
}

TEST(BonusIcons, HitTestIsStrictOnAllFourSides)
{
    BonusIconList icons;
    // The icon spans x 29..129 and y 330..350; only points strictly inside, x 30..128 and y
    // 331..349, hit it.
    icons.AddBonusIcon(BonusIconKind::GoldNuggets);  // 29..129 x 330..350
    EXPECT_NE(icons.HitTestIcon(30, 331), nullptr);
    EXPECT_NE(icons.HitTestIcon(128, 349), nullptr);
    EXPECT_EQ(icons.HitTestIcon(29, 340), nullptr);
    EXPECT_EQ(icons.HitTestIcon(129, 340), nullptr);
    EXPECT_EQ(icons.HitTestIcon(60, 330), nullptr);
    EXPECT_EQ(icons.HitTestIcon(60, 350), nullptr);
}
