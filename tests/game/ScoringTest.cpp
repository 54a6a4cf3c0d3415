// Scoring: the value of gold groups, the group click with its sounds, pop-up and penalty, and
// the hand-out of bonus icons with their exact consequences.
#include "GameFixture.h"

#include "game/Scoring.h"

// Each pair is a group size and its expected points. The values fit the size squared times 10 for
// 2 to 10 stones, 20 for 11 to 20, 30 for 21 to 30 and 40 above. So 11 gives 20 * 121 = 2420 and
// 320 gives 40 * 102400 = 4096000.
TEST(Scoring, GoldPointsGrowWithTheSquareInFourBands)
{
    const std::pair<int, int> cases[] = {{2, 40}, {10, 1000}, {11, 2420}, {20, 8000},
                                         {21, 13230}, {30, 27000}, {31, 38440}, {320, 4096000}};
    for (auto [size, points] : cases)
        EXPECT_EQ(GoldPoints(size), points) << size;
}

TEST(Scoring, BonusBarMeasuresTowardsTheNextIcon)
{
    // The share is the points since the baseline over the step. Without the flag that is 50000 /
    // 100000 = 0.5, and with it 50000 / 200000 = 0.25; a score equal to its baseline gives 0.
    EXPECT_DOUBLE_EQ(BonusBarShare(5000, 5000, false), 0.0);
    EXPECT_DOUBLE_EQ(BonusBarShare(50000, 0, false), 0.5);
    EXPECT_DOUBLE_EQ(BonusBarShare(50000, 0, true), 0.25);
    // The points left are baseline plus step minus score: 0 + 100000 - 30000 = 70000, and with the
    // flag 100000 + 200000 - 130000 = 170000.
    EXPECT_EQ(PointsToNextBonus(30000, 0, false), 70000);
    EXPECT_EQ(PointsToNextBonus(130000, 100000, true), 170000);
}

class GroupClick : public GameTest {};

TEST_F(GroupClick, SingleStoneChangesNothing)
{
    startPlaying({"GR"});
    // A lone gold stone is not a group: no sound, no paint, and the stone stays.
    game.ClickGroup({1, 1}, 15, 40);
    EXPECT_TRUE(screen.calls.isEmpty());
    EXPECT_EQ(game.board.code(1, 1), StoneGold);
}

TEST_F(GroupClick, TwoGoldStonesScoreFortyWithPopupAndCashSound)
{
    startPlaying({"GG"});
    // Clicking the right stone of the pair still removes both, and the pop-up records the click's
    // pixel position 45,40 with the 40 points.
    game.ClickGroup({2, 1}, 45, 40);
    EXPECT_EQ(game.Score, 40);
    EXPECT_TRUE(game.board.ColumnEmpty(1) && game.board.ColumnEmpty(2));
    // Sound, pop-up at the click, cash sound, score; then the removal in its three phases and
    // the fall of the stones above.
    const QStringList expected = {
        "sound 2", "overlay 1 45 40 40 ", "sound 3", "score 40",
        "compose", "redraw", "paint", "compose", "redraw", "paint", "compose", "redraw", "paint",
        "redraw", "paint", "compose", "paint",
    };
    EXPECT_EQ(screen.calls, expected);
    // The clock is manual, so this sums the waits the removal asked for without any real time
    // passing.
    EXPECT_EQ(clock.waitedMilliseconds(), 210);
}

TEST_F(GroupClick, OtherStonesCostOnePointButNeverBelowZero)
{
    // A red pair then a blue pair: removing a non-gold group costs one point, so 1 drops to 0 and
    // the second penalty is held at 0. The score display is still updated both times.
    startPlaying({"RRBB"});
    game.Score = 1;
    game.ClickGroup({1, 1}, 15, 40);
    EXPECT_EQ(game.Score, 0);
    game.ClickGroup({3, 10}, 75, 300);
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(screen.sounds, (QList<SoundEvent>{SoundEvent::GroupClick, SoundEvent::GroupClick})) << "no cash sound for a penalty";
    EXPECT_EQ(screen.callsStartingWith("score"), (QStringList{"score 0", "score 0"}));
    EXPECT_TRUE(screen.overlays.isEmpty());
}

TEST_F(GroupClick, RemovalShowsBothHighlightPhasesBeforeTheStonesFall)
{
    startPlaying({
        "..",
        "..",
        "..",
        "..",
        "..",
        "..",
        "B.",
        "R.",
        "RR",
        "GB",
    });
    QStringList columnAtRedraw;
    // The board is sampled at each redraw, so the phases between the click and the end are seen,
    // not only the final board.
    screen.onRedraw = [&] {
        QStringList rows;
        for (int row = 7; row <= 10; ++row)
            rows << QStringLiteral("%1 %2").arg(game.board.code(1, row)).arg(game.board.code(2, row));
        columnAtRedraw << rows.join(QStringLiteral(" | "));
    };
    // The red group is three stones, two in column 1 and one in column 2. The blue above them
    // falls two rows to rest on the gold.
    game.ClickGroup({1, 9}, 15, 270);
    // Rows 7..10 of columns 1 and 2: red 2 becomes 6, then 10, then empty; then the blue falls.
    EXPECT_EQ(columnAtRedraw, (QStringList{
                                  "3 0 | 6 0 | 6 6 | 1 3",
                                  "3 0 | 10 0 | 10 10 | 1 3",
                                  "3 0 | 0 0 | 0 0 | 1 3",
                                  "0 0 | 0 0 | 3 0 | 1 3",
                              }));
}

TEST_F(GroupClick, IgnoredWhilePausedBusyOrNotPlaying)
{
    startPlaying({"GG"});
    // Each guard is set alone and cleared before the next, so each of the three must block the
    // click by itself.
    game.Paused = true;
    game.ClickGroup({1, 1}, 15, 40);
    game.Paused = false;
    game.Busy = true;
    game.ClickGroup({1, 1}, 15, 40);
    game.Busy = false;
    game.GameState = gsWaitClick;
    game.ClickGroup({1, 1}, 15, 40);
    EXPECT_EQ(game.Score, 0);
    EXPECT_TRUE(screen.calls.isEmpty());
}

class BonusHandOut : public GameTest {};

TEST_F(BonusHandOut, HundredThousandGivesANuggetIconAndResetsTheBaseline)
{
    startPlaying();
    game.Score = 100000;
    // From baseline 0, 100000 is exactly one step: one nugget icon in the first slot at left 29,
    // and the baseline moves up to the score.
    game.CheckBonus();
    ASSERT_EQ(game.BonusIcons.icons().size(), 1);
    EXPECT_EQ(game.BonusIcons.icons()[0].IconKind, BonusIconKind::GoldNuggets);
    EXPECT_EQ(game.BonusIcons.icons()[0].Left, 29);
    EXPECT_EQ(game.BonusBaseline, 100000);
    EXPECT_EQ(screen.sounds, (QList<SoundEvent>{SoundEvent::Stone}));
}

TEST_F(BonusHandOut, TwoHundredThousandGivesBothIconsAtOnce)
{
    startPlaying();
    game.Score = 250000;
    // 250000 is past two steps, so both kinds come in one call, conversion first; the second slot
    // is 105 pixels right of the first.
    game.CheckBonus();
    ASSERT_EQ(game.BonusIcons.icons().size(), 2);
    EXPECT_EQ(game.BonusIcons.icons()[0].IconKind, BonusIconKind::GoldConversion);
    EXPECT_EQ(game.BonusIcons.icons()[0].Left, 29);
    EXPECT_EQ(game.BonusIcons.icons()[1].IconKind, BonusIconKind::GoldNuggets);
    EXPECT_EQ(game.BonusIcons.icons()[1].Left, 134);
    EXPECT_EQ(game.BonusBaseline, 250000);
    EXPECT_EQ(screen.sounds, (QList<SoundEvent>{SoundEvent::Stone, SoundEvent::Stone}));
}

TEST_F(BonusHandOut, HeldNuggetIconKeepsTheBaselineAndSoundsAtEveryCall)
{
    startPlaying();
    game.BonusIcons.AddBonusIcon(BonusIconKind::GoldNuggets);
    game.Score = 150000;
    // It is called twice to show that a held nugget icon blocks a new one, yet the sound is raised
    // on every call while the score stays past the step.
    game.CheckBonus();
    game.CheckBonus();
    EXPECT_EQ(game.BonusBaseline, 0);
    EXPECT_EQ(game.BonusIcons.icons().size(), 1);
    EXPECT_EQ(screen.sounds, (QList<SoundEvent>{SoundEvent::Stone, SoundEvent::Stone}));

    // Once the held icon is used, the next scoring event hands it out again.
    game.BonusIcons.RemoveBonusIcon(game.BonusIcons.icons()[0].Id);
    // Same score of 150000, now with no icon held: the icon is handed out and the baseline catches
    // up.
    game.CheckBonus();
    EXPECT_EQ(game.BonusIcons.icons().size(), 1);
    EXPECT_EQ(game.BonusBaseline, 150000);
}

TEST_F(BonusHandOut, HeldConversionIconResetsTheBaselineWithoutASecondOne)
{
    startPlaying();
    game.BonusIcons.AddBonusIcon(BonusIconKind::GoldConversion);
    game.BonusIcons.AddBonusIcon(BonusIconKind::GoldNuggets);
    game.Score = 200000;
    // With both kinds held no icon is added, but the baseline still moves to 200000.
    game.CheckBonus();
    EXPECT_EQ(game.BonusIcons.icons().size(), 2);
    EXPECT_EQ(game.BonusBaseline, 200000);
    EXPECT_EQ(screen.sounds, (QList<SoundEvent>{SoundEvent::Stone, SoundEvent::Stone}));
}

TEST_F(BonusHandOut, BelowTheStepNothingHappens)
{
    startPlaying();
    game.BonusBaseline = 1000;
    game.Score = 100999;
    // 100999 - 1000 = 99999, one point short of the step, so there is neither icon nor sound.
    game.CheckBonus();
    EXPECT_TRUE(game.BonusIcons.icons().isEmpty());
    EXPECT_TRUE(screen.sounds.isEmpty());
}

TEST_F(BonusHandOut, GoldClickCrossingTheStepShowsTheScoreAfterTheIcon)
{
    startPlaying({QString(31, 'G')});
    game.Score = 99000;
    // 99000 + 38440 = 137440 crosses 100000 from baseline 0, so the bonus check runs inside the
    // click and the baseline becomes the new score.
    game.ClickGroup({1, 1}, 15, 40);  // 31 stones: 38440 points
    EXPECT_EQ(game.Score, 137440);
    EXPECT_EQ(game.BonusBaseline, 137440);
    // The bonus check's sound comes after the cash sound and before the score display, so the
    // score is shown last.
    EXPECT_EQ(screen.calls.mid(0, 5), (QStringList{"sound 2", "overlay 1 15 40 38440 ", "sound 3", "sound 4", "score 137440"}));
}

class IconUse : public GameTest {};

TEST_F(IconUse, NuggetIconDropsGoldIntoEverySecondColumnWithRoom)
{
    startPlaying();
    // Every column is full of red except column 4, which is wholly empty, and the top cells of
    // columns 10 and 11.
    fillAllColumns(game.board, StoneRed);
    fillColumn(game.board, 4, StoneEmpty);
    game.board.setCode(10, 1, StoneEmpty);
    game.board.setCode(11, 1, StoneEmpty);  // odd: not selected
    const int id = game.BonusIcons.AddBonusIcon(BonusIconKind::GoldNuggets).Id;
    // The scripted draw picks the column parity: 0 selects the even columns, so 4 and 10 get gold
    // and odd column 11 keeps its gap.
    scripted.queued = {0};  // even columns
    game.UseGoldNuggetIcon(id);
    EXPECT_TRUE(game.BonusIcons.icons().isEmpty());
    // In an empty column the nugget falls to the bottom row 10; in column 10 only row 1 had room.
    EXPECT_EQ(game.board.code(4, 10), StoneGold);
    EXPECT_EQ(game.board.code(10, 1), StoneGold);
    EXPECT_EQ(game.board.code(11, 1), StoneEmpty);
    // There is one sound and one landing flash per stone dropped, here two.
    EXPECT_EQ(screen.sounds, (QList<SoundEvent>{SoundEvent::Stone, SoundEvent::Stone}));
    EXPECT_EQ(screen.overlaysOfKind(OverlayKind::LandingFlash).size(), 2);
    EXPECT_EQ(screen.calls.last(), "paint");
}

TEST_F(IconUse, NuggetsIntoFullColumnsDropNothingAndMakeNoSound)
{
    startPlaying();
    fillAllColumns(game.board, StoneBlue);
    fillColumn(game.board, 4, StoneEmpty);
    const int id = game.BonusIcons.AddBonusIcon(BonusIconKind::GoldNuggets).Id;
    scripted.queued = {1};  // odd columns: all full
    // Every odd column is full, so no stone falls; the empty column 4 is even and not selected.
    game.UseGoldNuggetIcon(id);
    EXPECT_TRUE(screen.sounds.isEmpty());
    EXPECT_TRUE(game.board.ColumnEmpty(4));
    EXPECT_TRUE(game.BonusIcons.icons().isEmpty());
    // The icon is still used up, and that alone redraws and paints.
    EXPECT_EQ(screen.calls, (QStringList{"redraw", "paint"})) << "the icon leaves the picture";
}

TEST_F(IconUse, ConversionIconTurnsARedGroupToGoldOnlyOverNonGoldStones)
{
    startPlaying({
        "RRRRR",
        "GBBBB",
    });
    const int id = game.BonusIcons.AddBonusIcon(BonusIconKind::GoldConversion).Id;
    // Each refused conversion returns false, keeps the icon and draws nothing.
    EXPECT_FALSE(game.ConvertGroupWithIcon(id, CellPos{1, 2}, 50, 60)) << "over gold";
    EXPECT_FALSE(game.ConvertGroupWithIcon(id, CellPos{7, 2}, 50, 60)) << "over an empty cell";
    EXPECT_FALSE(game.ConvertGroupWithIcon(id, std::nullopt, 50, 60)) << "outside the grid";
    EXPECT_EQ(game.BonusIcons.icons().size(), 1);
    EXPECT_TRUE(screen.calls.isEmpty());

    // The click on a red stone turns its whole group of five gold. The pop-up carries a text with
    // that count, and its value is 0.
    EXPECT_TRUE(game.ConvertGroupWithIcon(id, CellPos{3, 1}, 81, 37));
    // Row 1 of the picture is the top row of the board.
    EXPECT_EQ(boardPicture(game.board)[0].left(5), QStringLiteral("GGGGG"));
    EXPECT_EQ(game.Score, 0) << "conversion gives no points";
    EXPECT_TRUE(game.BonusIcons.icons().isEmpty());
    EXPECT_EQ(screen.calls, (QStringList{"sound 3", "overlay 6 81 37 0 +5 GOLD!", "redraw", "paint"}));
}
