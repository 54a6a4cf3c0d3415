// The overlay queue: its order, deletion, the lasting texts and the full queue.
#include "game/SequenceQueue.h"

#include <gtest/gtest.h>

namespace {

// Lists the kinds in queue order; the queue's positions run from 1 to SequenceCount.
QList<OverlayKind> kinds(const SequenceQueue &queue)
{
    QList<OverlayKind> result;
    for (int i = 1; i <= queue.SequenceCount(); ++i)
        result.append(queue.at(i).Kind);
    return result;
}

} // namespace

TEST(SequenceQueue, AFullQueueKeepsItsEntriesAndDropsTheNewOne)
{
    SequenceQueue queue;
    // Fills the queue to its 100 entries, each carrying its number as its value so the order can
    // be checked.
    for (int n = 1; n <= 100; ++n)
        ASSERT_TRUE(queue.AddSequence(Overlay{OverlayKind::PointsPopup, n, 0, n, {}}));
    // The 101st add returns false and leaves the queue as it was, with the last entry still the
    // hundredth pop-up.
    EXPECT_FALSE(queue.AddSequence(Overlay{OverlayKind::Announcement, 0, 0, 0, QStringLiteral("late")}));
    ASSERT_EQ(queue.SequenceCount(), 100);
    EXPECT_EQ(queue.at(1).Value, 1);
    EXPECT_EQ(queue.at(100).Value, 100);
    EXPECT_EQ(queue.at(100).Kind, OverlayKind::PointsPopup);
    // Room again after a deletion.
    queue.DeleteSequence(1);
    // After position 1 is deleted the others move down one, so the new entry lands at 100 and
    // position 1 holds value 2.
    EXPECT_TRUE(queue.AddSequence(Overlay{OverlayKind::Announcement, 0, 0, 0, QStringLiteral("late")}));
    EXPECT_EQ(queue.at(1).Value, 2);
    EXPECT_EQ(queue.at(100).Text, QStringLiteral("late"));
}

TEST(SequenceQueue, NewEntriesStartAtAgeOneBehindTheOlderOnes)
{
    SequenceQueue queue;
    queue.AddSequence(Overlay{OverlayKind::GoldText, 15, 40, 0, QStringLiteral("+5 GOLD!")});
    // at returns a reference, so the age can be set in place.
    queue.at(1).Age = 9;
    queue.AddSequence(Overlay{OverlayKind::LandingFlash, 3, 4, 0, {}});
    ASSERT_EQ(queue.SequenceCount(), 2);
    const tSequenz &gold = queue.at(1);
    EXPECT_EQ(gold.Kind, OverlayKind::GoldText);
    EXPECT_EQ(gold.X, 15);
    EXPECT_EQ(gold.Y, 40);
    EXPECT_EQ(gold.Text, QStringLiteral("+5 GOLD!"));
    // The older entry keeps its fields and its age when another is added behind it.
    EXPECT_EQ(gold.Age, 9);
    EXPECT_EQ(queue.at(2).Age, 1);
}

TEST(SequenceQueue, DeletePersistentTextsRemovesEveryLastingTextEvenSideBySide)
{
    SequenceQueue queue;
    const OverlayKind lasting = OverlayKind::PersistentText;
    // Lasting texts stand at both ends and side by side, so the removal has to handle neighbours
    // that are both lasting.
    for (OverlayKind kind : {lasting, lasting, OverlayKind::PointsPopup, lasting, OverlayKind::Announcement, lasting, lasting})
        queue.AddSequence(Overlay{kind, 0, 0, 0, {}});
    queue.DeletePersistentTexts();
    // Only the two other entries remain, in their old order.
    EXPECT_EQ(kinds(queue), (QList<OverlayKind>{OverlayKind::PointsPopup, OverlayKind::Announcement}));
}

TEST(SequenceQueue, DeleteSequenceMovesTheLaterEntriesDown)
{
    SequenceQueue queue;
    for (OverlayKind kind : {OverlayKind::PointsPopup, OverlayKind::LandingFlash, OverlayKind::LevelBanner})
        queue.AddSequence(Overlay{kind, 0, 0, 0, {}});
    queue.DeleteSequence(2);
    EXPECT_EQ(kinds(queue), (QList<OverlayKind>{OverlayKind::PointsPopup, OverlayKind::LevelBanner}));
    // Positions past the count, and position 0, are ignored.
    queue.DeleteSequence(7);  // no such entry
    queue.DeleteSequence(0);
    EXPECT_EQ(kinds(queue), (QList<OverlayKind>{OverlayKind::PointsPopup, OverlayKind::LevelBanner}));
}

TEST(SequenceQueue, LifetimesOfTheKinds)
{
    EXPECT_EQ(SequenceLifetime(OverlayKind::PointsPopup), 15);
    EXPECT_EQ(SequenceLifetime(OverlayKind::LandingFlash), 20);
    EXPECT_EQ(SequenceLifetime(OverlayKind::LevelBanner), 80);
    // Lasting texts have lifetime 0; they leave the queue through DeletePersistentTexts.
    EXPECT_EQ(SequenceLifetime(OverlayKind::PersistentText), 0);
    EXPECT_EQ(SequenceLifetime(OverlayKind::Announcement), 55);
    EXPECT_EQ(SequenceLifetime(OverlayKind::GoldText), 55);
}
