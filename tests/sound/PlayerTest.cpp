// The 16-slot player on a real OpenAL device (the null driver, which plays in real time).
#include "WaveBytes.h"

#include "sound/SoundError.h"
#include "sound/kvdirectsound.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Every loop over slots runs from 1 up to this count.
constexpr int Slots = TKVDirectSound::SlotCount;

struct PlayerTest : ::testing::Test {
    // Each fixture test starts with the device opened; the Player tests further down use a player
    // of their own.
    void SetUp() override { player.InitSound(); }

    // Fills every slot, each with its own file, and checks that they filled from 1 upwards.
    void fillAllSlots(const QString &longSound, std::initializer_list<int> shortSlots = {})
    {
        for (int slot = 1; slot <= Slots; ++slot) {
            // Listed slots get the short sound so they finish while the long ones still play; the
            // assert checks that slots fill from 1 upwards in order.
            const bool isShort = std::find(shortSlots.begin(), shortSlots.end(), slot) != shortSlots.end();
            player.PlayWave(isShort ? shortSound : longSound, false);
            ASSERT_EQ(player.latestSlot(), slot);
        }
    }

    TKVDirectSound player;
    // The short sound must outlast filling all slots even on a loaded machine.
    const QString longSound = writeTestFile(QStringLiteral("long.wav"), toneWave(10000));
    const QString shortSound = writeTestFile(QStringLiteral("short.wav"), toneWave(600));
};

} // namespace

TEST_F(PlayerTest, SixteenSoundsPlayTogetherAndTheSeventeenthIsDropped)
{
    fillAllSlots(longSound);
    for (int slot = 1; slot <= Slots; ++slot) {
        EXPECT_FALSE(player.isSlotFree(slot)) << slot;
        EXPECT_FALSE(player.isSlotFinished(slot)) << slot;
    }
    player.PlayWave(longSound, false);   // no slot left: silently dropped
    EXPECT_EQ(player.latestSlot(), Slots);
}

TEST_F(PlayerTest, AFinishedSoundFreesItsSlotForTheNextPlayLowestFirst)
{
    // The spy counts finish signals, and the extra connection records the thread they arrive on.
    QSignalSpy finished(&player, &TKVDirectSound::slotFinished);
    QThread *noticedOn = nullptr;
    QObject::connect(&player, &TKVDirectSound::slotFinished, [&noticedOn] { noticedOn = QThread::currentThread(); });
    fillAllSlots(longSound, {5, 3});

    // Waits up to five seconds for slots 3 and 5, the ones given the short sound, to finish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }, 5000));
    EXPECT_TRUE(player.isSlotFinished(3));
    EXPECT_TRUE(player.isSlotFinished(5));
    EXPECT_FALSE(player.isSlotFree(3));   // released lazily, at the next play
    // The finish signal is delivered on the application's main thread.
    EXPECT_EQ(noticedOn, QCoreApplication::instance()->thread());

    // A new play takes the lowest finished slot, 3, and releases the other finished slot, 5, so it
    // reads free afterwards.
    player.PlayWave(longSound, false);
    EXPECT_EQ(player.latestSlot(), 3);
    EXPECT_TRUE(player.isSlotFree(5));
    player.PlayWave(longSound, false);
    EXPECT_EQ(player.latestSlot(), 5);
    // With 5 taken all slots play again, so this play is dropped and latestSlot keeps 5.
    player.PlayWave(longSound, false);
    EXPECT_EQ(player.latestSlot(), 5);   // full again: dropped
}

TEST_F(PlayerTest, WaitingReturnsAfterTheEndWhileEventsKeepBeingHandled)
{
    bool timerFired = false;
    // The timer can only fire if PlayWave keeps handling events while it waits for the end of the
    // sound.
    QTimer::singleShot(10, [&timerFired] { timerFired = true; });
    // The last argument true makes PlayWave return only after the sound ends, so slot 1 reads
    // finished right away.
    player.PlayWave(writeTestFile(QStringLiteral("quarter.wav"), toneWave(250)), true);
    EXPECT_TRUE(timerFired);
    EXPECT_TRUE(player.isSlotFinished(1));
}

TEST_F(PlayerTest, AnUnreadableFileRaisesItsErrorAndLeavesTheSlotFree)
{
    const QString broken = writeTestFile(QStringLiteral("not-a-wave.wav"), riff(QByteArray(), "AVI "));
    try {
        player.PlayWave(broken, false);
        FAIL() << "no error raised";
    } catch (const SoundError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Not a wave file!"));
    }
    // The failing play still set latestSlot to 1 but released the slot, so the next play takes 1
    // again.
    EXPECT_EQ(player.latestSlot(), 1);
    EXPECT_TRUE(player.isSlotFree(1));
    player.PlayWave(longSound, false);
    EXPECT_EQ(player.latestSlot(), 1);
    EXPECT_FALSE(player.isSlotFree(1));
}

TEST_F(PlayerTest, FormatsOpenAlHasNoneForAreConvertedOrSkippedWithoutError)
{
    // 24-bit PCM is converted and plays.
    QByteArray samples24;
    // One second of 24-bit mono at 22050 samples a second, 3 bytes per sample.
    for (int i = 0; i < 22050; ++i)
        samples24 += QByteArray::fromHex("000040");
    player.PlayWave(writeTestFile(QStringLiteral("pcm24.wav"), pcmWave(samples24, 1, 22050, 24)), false);
    EXPECT_EQ(player.latestSlot(), 1);
    EXPECT_FALSE(player.isSlotFree(1));

    // ADPCM and a file without samples are skipped; their slot is free again.
    const QByteArray adpcm = riff(chunk("fmt ", formatBody(2, 1, 22050, 4) + le16(0)) + chunk("data", QByteArray(512, '\x11')));
    for (const QByteArray &skipped : {adpcm, pcmWave(QByteArray())}) {
        EXPECT_NO_THROW(player.PlayWave(writeTestFile(QStringLiteral("skipped.wav"), skipped), false));
        // Both skipped files pass through slot 2, which is freed again each time, so the second
        // file reuses it.
        EXPECT_EQ(player.latestSlot(), 2);
        EXPECT_TRUE(player.isSlotFree(2));
    }
}

TEST(Player, PlayingBeforeTheDeviceIsOpenRaisesAnError)
{
    // No InitSound here, so the device is not open when PlayWave runs.
    TKVDirectSound player;
    try {
        player.PlayWave(writeTestFile(QStringLiteral("tone.wav"), toneWave(10)), false);
        FAIL() << "no error raised";
    } catch (const SoundError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Fehler in DirectSound: ")));
    }
}

TEST(Player, CanBeDeletedWhileSoundsPlayAndOpenedAgain)
{
    const QString sound = writeTestFile(QStringLiteral("long.wav"), toneWave(5000));
    // Each round destroys the player with four sounds still playing, then opens a fresh one.
    for (int round = 0; round < 3; ++round) {
        TKVDirectSound player;
        player.InitSound();
        for (int i = 0; i < 4; ++i)
            player.PlayWave(sound, false);
        EXPECT_EQ(player.latestSlot(), 4);
    }
}
