// The overlay queue: its order, deletion, the lasting texts and the full queue.
#include "game/SequenceQueue.h"

#include <gtest/gtest.h>

namespace {

QList<int> kinds(const SequenceQueue &queue)
{
    QList<int> result;
    for (int i = 1; i <= queue.SequenceCount(); ++i)
        result.append(queue.at(i).Kind);
    return result;
}

} // namespace

TEST(SequenceQueue, AFullQueueKeepsItsEntriesAndDropsTheNewOne)
{
    SequenceQueue queue;
    for (int n = 1; n <= 100; ++n)
        ASSERT_TRUE(queue.AddSequence(1, n, 0, n, {}));
    EXPECT_FALSE(queue.AddSequence(5, 0, 0, 0, QStringLiteral("late")));
    ASSERT_EQ(queue.SequenceCount(), 100);
    EXPECT_EQ(queue.at(1).Value, 1);
    EXPECT_EQ(queue.at(100).Value, 100);
    EXPECT_EQ(queue.at(100).Kind, 1);
    // Room again after a deletion.
    queue.DeleteSequence(1);
    EXPECT_TRUE(queue.AddSequence(5, 0, 0, 0, QStringLiteral("late")));
    EXPECT_EQ(queue.at(1).Value, 2);
    EXPECT_EQ(queue.at(100).Text, QStringLiteral("late"));
}

TEST(SequenceQueue, NewEntriesStartAtAgeOneBehindTheOlderOnes)
{
    SequenceQueue queue;
    queue.AddSequence(Overlay{OverlayKind::GoldText, 15, 40, 0, QStringLiteral("+5 GOLD!")});
    queue.at(1).Age = 9;
    queue.AddSequence(2, 3, 4, 0, {});
    ASSERT_EQ(queue.SequenceCount(), 2);
    const tSequenz &gold = queue.at(1);
    EXPECT_EQ(gold.Kind, 6);
    EXPECT_EQ(gold.X, 15);
    EXPECT_EQ(gold.Y, 40);
    EXPECT_EQ(gold.Text, QStringLiteral("+5 GOLD!"));
    EXPECT_EQ(gold.Age, 9);
    EXPECT_EQ(queue.at(2).Age, 1);
}

TEST(SequenceQueue, DeletePersistentTextsRemovesEveryKindFourEvenSideBySide)
{
    SequenceQueue queue;
    for (int kind : {4, 4, 1, 4, 5, 4, 4})
        queue.AddSequence(kind, 0, 0, 0, {});
    queue.DeletePersistentTexts();
    EXPECT_EQ(kinds(queue), (QList<int>{1, 5}));
}

TEST(SequenceQueue, DeleteSequenceMovesTheLaterEntriesDown)
{
    SequenceQueue queue;
    for (int kind : {1, 2, 3})
        queue.AddSequence(kind, 0, 0, 0, {});
    queue.DeleteSequence(2);
    EXPECT_EQ(kinds(queue), (QList<int>{1, 3}));
    queue.DeleteSequence(7);  // no such entry
    queue.DeleteSequence(0);
    EXPECT_EQ(kinds(queue), (QList<int>{1, 3}));
}

TEST(SequenceQueue, LifetimesOfTheKinds)
{
    EXPECT_EQ(SequenceLifetime(1), 15);
    EXPECT_EQ(SequenceLifetime(2), 20);
    EXPECT_EQ(SequenceLifetime(3), 80);
    EXPECT_EQ(SequenceLifetime(4), 0);
    EXPECT_EQ(SequenceLifetime(5), 55);
    EXPECT_EQ(SequenceLifetime(6), 55);
}
