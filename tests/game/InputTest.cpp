// The mouse on the main window's paint area: group clicks through the hit mapping, the laugh,
// the bonus icons, the next level, and the hints.
#include "WindowFixture.h"

#include "window/MainInput.h"
#include "window/PaintBox.h"
#include "services/multilang.h"

#include <QTest>

namespace {

const QStringList RedColumnOne = {
    "R", "R", "R", "R", "R", "R", "R", "R", "R", "R",
};

int count(const QList<SoundEvent> &events, SoundEvent event)
{
    return static_cast<int>(events.count(event));
}

} // namespace

TEST_F(WindowTest, PressHitsTheCellUnderThePointAndNothingLeftOfColumnOne)
{
    show();
    startPlaying(RedColumnOne);
    game().Score = 10;

    // x 9 lies left of column 1 (column 0): no stone, so the game laughs and the board stays.
    click({9, 40});
    EXPECT_EQ(boardPicture(game().board)[0].left(1), "R");
    EXPECT_EQ(count(sounds, SoundEvent::Laugh), 1);
    EXPECT_EQ(count(sounds, SoundEvent::GroupClick), 0);

    // (15, 40) is column 1, row 1: the red column goes, one point of penalty.
    click({15, 40});
    EXPECT_TRUE(game().board.ColumnEmpty(1));
    EXPECT_EQ(game().Score, 9);
    EXPECT_EQ(count(sounds, SoundEvent::GroupClick), 1);
    EXPECT_EQ(count(sounds, SoundEvent::Laugh), 1);
}

TEST_F(WindowTest, PressOnAnEmptyCellLaughsOnlyInARunningGame)
{
    show();
    // Idle: the decorative board ignores every press.
    game().board.setCode(5, 5, StoneEmpty);
    click(cellCentre(5, 5));
    EXPECT_TRUE(sounds.isEmpty());

    startPlaying({".", ".", ".", ".", ".", ".", ".", ".", ".", "GG"});
    click(cellCentre(5, 5));
    EXPECT_EQ(sounds, QList<SoundEvent>{SoundEvent::Laugh});

    // Paused: nothing at all.
    sounds.clear();
    form().aPauseExecute();
    click(cellCentre(5, 5));
    click(cellCentre(1, 10));
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_EQ(game().board.code(1, 10), StoneGold);
}

TEST_F(WindowTest, DraggingTheConversionIconTurnsARedGroupOfFiveIntoGold)
{
    show();
    startPlaying({
        "..........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        "RR.......",
        "RB.......",
        "RRG......",
    });
    const TBonusIcon icon = game().BonusIcons.AddBonusIcon(BonusIconKind::GoldConversion);
    form().boardView().redrawBoard();
    const QPoint onIcon(icon.Left + 10, icon.Top + 10);

    // Released over gold: nothing happens and the icon stays.
    press(onIcon);
    EXPECT_EQ(form().input().draggedIconId(), icon.Id);
    EXPECT_EQ(form().cursor().shape(), Qt::DragMoveCursor);
    release(cellCentre(3, 10));
    EXPECT_EQ(form().input().draggedIconId(), 0);
    EXPECT_EQ(form().cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(game().BonusIcons.HasBonusIcon(BonusIconKind::GoldConversion));
    EXPECT_EQ(boardPicture(game().board)[9].left(3), "RRG");

    // Released over the red group: five stones of gold, the "+5 GOLD!" text, the icon gone.
    press(onIcon);
    const QPoint target = cellCentre(1, 9);
    release(target);
    const QStringList rows = boardPicture(game().board);
    EXPECT_EQ(rows[7].left(2), "GG");
    EXPECT_EQ(rows[8].left(2), "GB");
    EXPECT_EQ(rows[9].left(3), "GGG");
    EXPECT_FALSE(game().BonusIcons.HasBonusIcon(BonusIconKind::GoldConversion));
    EXPECT_EQ(count(sounds, SoundEvent::Cash), 1);
    const SequenceQueue &queue = form().boardView().sequences();
    ASSERT_EQ(queue.SequenceCount(), 1);
    EXPECT_EQ(queue.at(1).Kind, OverlayKind::GoldText);
    EXPECT_EQ(queue.at(1).Text, "+5 GOLD!");
    EXPECT_EQ(queue.at(1).X, target.x() + form().paintBox()->x());
    EXPECT_EQ(queue.at(1).Y, target.y() + form().paintBox()->y());
}

TEST_F(WindowTest, TheNuggetIconIsUsedByAPressWithoutLaughing)
{
    show();
    startPlaying({});
    const TBonusIcon icon = game().BonusIcons.AddBonusIcon(BonusIconKind::GoldNuggets);
    click({icon.Left + 50, icon.Top + 10});
    EXPECT_FALSE(game().BonusIcons.HasBonusIcon(BonusIconKind::GoldNuggets));
    EXPECT_EQ(count(sounds, SoundEvent::Laugh), 0);
    // The scripted generator starts the nuggets in column 2: every second column from there.
    EXPECT_EQ(game().board.code(2, 10), StoneGold);
    EXPECT_EQ(game().board.code(3, 10), StoneEmpty);
    EXPECT_EQ(game().board.code(30, 10), StoneGold);
}

TEST_F(WindowTest, APressWhileWaitingStartsTheNextLevelUnlessPaused)
{
    show();
    startPlaying({}, 2);
    game().GameState = gsWaitClick;
    form().aPauseExecute();
    click({500, 100});
    EXPECT_EQ(game().GameState, gsWaitClick);

    form().aPauseExecute();
    click({500, 100});
    EXPECT_EQ(game().GameState, gsPlaying);
    EXPECT_EQ(game().Level, 3);
    EXPECT_EQ(form().displays().levellabel->text(), "Stufe 3");
    EXPECT_EQ(count(sounds, SoundEvent::Laugh), 0) << "the press hit no stone, but the game was not running yet";
}

TEST_F(WindowTest, HintsOverTheIconsAndTheBonusBarGoAfterTheirPause)
{
    show();
    startPlaying({});
    game().Score = 30000;
    const TBonusIcon icon = game().BonusIcons.AddBonusIcon(BonusIconKind::GoldConversion);

    QTest::mouseMove(form().paintBox(), {icon.Left + 20, icon.Top + 5});
    EXPECT_TRUE(form().input().hintsOn());
    EXPECT_EQ(form().input().hintText(), GetText(TextId::ConversionIconHint));

    const QSize board = form().boardView().size();
    QTest::mouseMove(form().paintBox(), {board.width() - 100, board.height() - 20});
    EXPECT_EQ(form().input().hintText(), GetText(TextId::PointsToNextBonus) + "70000");

    form().input().hidetimerTimer();
    EXPECT_TRUE(form().input().hintsOn());
    // The hint pause is the application's: half a second after the last move over the place.
    clock.setNow(clock.now().addMSecs(500));
    form().input().hidetimerTimer();
    EXPECT_TRUE(form().input().hintsOn());
    clock.setNow(clock.now().addMSecs(1));
    form().input().hidetimerTimer();
    EXPECT_FALSE(form().input().hintsOn());
}

TEST_F(WindowTest, WTypedInTheWindowAdvancesEarly)
{
    show();
    startPlaying({});
    QTest::keyClick(&form(), Qt::Key_W, Qt::NoModifier);
    EXPECT_EQ(game().ColumnsDelivered, StartColumns + 1);
    EXPECT_EQ(game().Score, 100);
    EXPECT_EQ(game().SkippedTime, AdvanceInterval);
    EXPECT_EQ(form().displays().KVSiebenSeg21->wert(), 100);
    EXPECT_EQ(form().displays().KVSiebenSeg22->wert(), StartColumns + 1);
}
