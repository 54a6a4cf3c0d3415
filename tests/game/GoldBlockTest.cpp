// The gold-block read-out: the largest block with its tie rule and value, the free columns in
// their colours, the warnings, and the stones that get the size written on them.
#include "GameFixture.h"

#include "game/GoldBlock.h"
#include "services/multilang.h"

TEST(GoldBlock, FormatThousandsGroupsUpToMillions)
{
    // A dot goes between three-digit groups, at most three groups deep: 1234567890 keeps "1234" in
    // front.
    const std::pair<int, const char *> cases[] = {{0, "0"}, {999, "999"}, {1000, "1.000"}, {2420, "2.420"},
                                                  {64000, "64.000"}, {999999, "999.999"}, {1000000, "1.000.000"},
                                                  {4096000, "4.096.000"}, {1234567890, "1234.567.890"}};
    for (auto [n, text] : cases)
        EXPECT_EQ(FormatThousands(n), QString::fromLatin1(text)) << n;
}

TEST(GoldBlock, FreeColumnColours)
{
    const QColor white(255, 255, 255), orange(255, 127, 0), red(255, 0, 0);
    // Colour bands: white from 4 free columns up, orange for 2 or 3, red for 1 or 0.
    const std::pair<int, QColor> cases[] = {{32, white}, {4, white}, {3, orange}, {2, orange}, {1, red}, {0, red}};
    for (const auto &[free, colour] : cases)
        EXPECT_EQ(FreeColumnsColour(free), colour) << free;
}

TEST(GoldBlock, FirstOfEqualBlocksInColumnOrderWins)
{
    Board board;
    // Two blocks of six: columns 5–6 in rows 1–3, and the stones of columns 1–4 in rows 4–5.
    drawBoard(board, {
        "....GG",
        "....GG",
        "....GG",
        "GG......",
        "GGGG....",
    });
    // The block's cell is the top stone of its first column, here column 1, row 4.
    const LargestGoldBlock best = FindLargestGoldBlock(board);
    EXPECT_EQ(best.size, 6);
    EXPECT_EQ(best.cell, (CellPos{1, 4})) << "column 1 comes before column 5";
    // A board without gold gives size 0.
    EXPECT_EQ(FindLargestGoldBlock(Board{}).size, 0);
}

TEST(GoldBlock, LabelledCellsFollowLeftRightLowerUpper)
{
    Board board;
    drawBoard(board, {
        ".G.",
        "GGG",
        ".G.",
    });
    // The list starts at the given stone, then its left and right neighbours, the one below (row
    // 3) and the one above (row 1).
    EXPECT_EQ(GoldBlockCells(board, {2, 2}),
              (QList<CellPos>{{2, 2}, {1, 2}, {3, 2}, {2, 3}, {2, 1}}));
    // An empty cell gives an empty list.
    EXPECT_TRUE(GoldBlockCells(board, {1, 1}).isEmpty());
    EXPECT_EQ(board.cell(2, 2).Mark, 0) << "the board's marks are not used";
}

TEST(FreeColumnWarnings, WarnOnceOnTheWayDownAndAgainAfterSpaceReturns)
{
    FreeColumnWarnings warnings;
    // OneFree fires once on reaching 1 and NoneFree once on reaching 0; coming back up to 1 from 0
    // stays silent, but reaching 2 lets the one-free warning fire again.
    const std::pair<int, FreeColumnWarning> steps[] = {
        {3, FreeColumnWarning::None},  {2, FreeColumnWarning::None},     {1, FreeColumnWarning::OneFree},
        {1, FreeColumnWarning::None},  {0, FreeColumnWarning::NoneFree}, {0, FreeColumnWarning::None},
        {1, FreeColumnWarning::None},  {2, FreeColumnWarning::None},     {1, FreeColumnWarning::OneFree},
    };
    for (const auto &[free, expected] : steps)
        EXPECT_EQ(warnings.update(free, 25, 34), expected) << free;
}

TEST(FreeColumnWarnings, NoWarningForTheLastColumnOfTheLevel)
{
    FreeColumnWarnings warnings;
    // At 33 of 34 columns with one free, and at 34 of 34 with none free, neither warning fires.
    EXPECT_EQ(warnings.update(1, 33, 34), FreeColumnWarning::None);
    EXPECT_EQ(warnings.update(0, 34, 34), FreeColumnWarning::None);
}

TEST_F(GameTest, GoldBlockTickWritesLabelsWarnsAndPaints)
{
    startPlaying();
    // The whole board is red except the empty column 32 and an 11-stone gold block: column 3 top
    // to bottom plus column 4, row 10.
    fillAllColumns(game.board, StoneRed);
    fillColumn(game.board, 32, StoneEmpty);
    for (int row = 1; row <= 10; ++row)
        game.board.setCode(3, row, StoneGold);
    game.board.setCode(4, 10, StoneGold);
    game.GoldBlockTick();
    // One free column brings "Aufpassen!" and sound 9 in this tick; the size is written on all 11
    // stones before the paint.
    EXPECT_EQ(screen.calls, (QStringList{
        "block Größter Block: 11 (2.420 Punkte)",
        "overlay 5 0 -20 0 Aufpassen!", "sound 9",
        "free Freie Spalten: 1",
        "label 11 on 11 stones", "paint"}));
    EXPECT_EQ(screen.freeColumnsColour, QColor(255, 0, 0));
    EXPECT_EQ(game.largestGoldBlock.size, 11);
    // The reported cell is column 3, row 1, the top of the block's first column.
    EXPECT_EQ(game.largestGoldBlock.cell, (CellPos{3, 1}));

    screen.clear();
    game.GoldBlockTick();
    EXPECT_FALSE(screen.sounds.contains(SoundEvent::WarnOneFree)) << "warned once";
}

TEST_F(GameTest, GoldBlockTickWithoutGoldLabelsNothing)
{
    startPlaying({"RB"});
    // Language 2 switches the texts to English; with no gold and 30 free columns there is no label
    // call and the read-out stays white.
    Language = 2;
    game.GoldBlockTick();
    EXPECT_EQ(screen.calls, (QStringList{"block Best pick: 0 (0 Points)", "free Free cols: 30", "paint"}));
    EXPECT_EQ(screen.freeColumnsColour, QColor(255, 255, 255));
}
