// The game's sound events: their files, the switch with its setting, and failures shown to the user.
#include "TestEnvironment.h"
#include "WaveBytes.h"

#include "platform/MessageRecorder.h"
#include "services/multilang.h"
#include "services/settings.h"
#include "sound/GameSounds.h"
#include "sound/PlayableSamples.h"
#include "sound/Wave.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Folder holding the shipped sound files, named by the build; the cases take each event's file
// from here by its file name alone.
const QString GameSoundsFolder = QStringLiteral(KV_GAME_SOUNDS_FOLDER);

// Stores the sound switch the way GameSounds reads it at start-up.
void setSoundSetting(const char *value)
{
    ASSERT_TRUE(WriteSetting(QStringLiteral("sound"), QLatin1String(value)));
}

// A program folder with the game's real sounds in its "sounds" folder.
QString programFolderWithSounds()
{
    // Copies each event's file to the relative path soundEventFile gives, such as
    // sounds/stein.wav, below a fresh program folder.
    const QString folder = makeTestFolder(QStringLiteral("program"));
    QDir().mkpath(folder + QStringLiteral("/sounds"));
    for (int event = 1; event <= GameSounds::EventCount; ++event) {
        const QString file = GameSounds::soundEventFile(event);
        QFile::copy(GameSoundsFolder + QLatin1Char('/') + QFileInfo(file).fileName(),
                    folder + QLatin1Char('/') + file);
    }
    return folder;
}

} // namespace

TEST(GameSounds, EveryEventHasItsShippedShortMonoSound)
{
    // File names for events 1 through 11, indexed by event - 1.
    const char *files[] = {"big_explosion.wav", "hihatcl.wav", "kasseklingelt.wav", "stein.wav",
                           "nextlevel.wav", "ende.wav", "lachen.wav", "highscore.wav",
                           "warnung1.wav", "warnung2.wav", "schlusssignal.wav"};
    for (int event = 1; event <= GameSounds::EventCount; ++event) {
        const QString file = GameSounds::soundEventFile(event);
        EXPECT_EQ(file, QStringLiteral("sounds/") + QLatin1String(files[event - 1]));
        const WaveFile wave = LoadWaveFile(GameSoundsFolder + QLatin1Char('/') + QFileInfo(file).fileName());
        // Every shipped file must be 16-bit mono; with 2 bytes per sample at 22050 samples a
        // second, the limit of 88200 bytes is two seconds.
        EXPECT_EQ(wave.format.channels, 1) << event;
        EXPECT_EQ(wave.format.bitsPerSample, 16) << event;
        EXPECT_LE(wave.samples.size(), 2 * 22050 * 2) << event;   // at most two seconds
        EXPECT_TRUE(makePlayable(wave)) << event;
    }
    // Events 0 and 12 lie outside 1 to EventCount and map to no file.
    EXPECT_EQ(GameSounds::soundEventFile(0), QString());
    EXPECT_EQ(GameSounds::soundEventFile(12), QString());
}

TEST(GameSounds, StartsWithThePlayerUnlessTheSettingIsZero)
{
    // Empty text, 1 and yes all leave sounds on at start-up; only 0, in the next test, switches
    // them off.
    for (const char *value : {"", "1", "yes"}) {
        setSoundSetting(value);
        GameSounds sounds(programFolderWithSounds());
        sounds.startUp();
        EXPECT_TRUE(sounds.isSwitchedOn()) << value;
        EXPECT_TRUE(sounds.SoundPlayerReady()) << value;
        EXPECT_FALSE(sounds.SoundFailed()) << value;
    }
}

TEST(GameSounds, SwitchedOffAtStartTheFirstSwitchOnCreatesThePlayer)
{
    MessageRecorder recorder;
    setSoundSetting("0");
    // The folder has no sounds, so any attempt to play would show a message, which the recorder
    // would catch.
    GameSounds sounds(makeTestFolder(QStringLiteral("no-sounds")));
    sounds.startUp();
    EXPECT_FALSE(sounds.isSwitchedOn());
    EXPECT_FALSE(sounds.SoundPlayerReady());
    sounds.PlaySoundEvent(1);   // silent: not even the missing file is noticed

    // Switching on writes 1 to the setting and creates the player that start-up skipped.
    sounds.setSwitchedOn(true);
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QStringLiteral("1"));
    ASSERT_TRUE(sounds.SoundPlayerReady());
    TKVDirectSound *player = sounds.player();

    // Switching off writes 0 but keeps the player; event 2 then plays nothing, so latestSlot stays
    // 0 and no message is recorded.
    sounds.setSwitchedOn(false);
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QStringLiteral("0"));
    EXPECT_EQ(sounds.player(), player);   // kept while sounds are off
    sounds.PlaySoundEvent(2);
    EXPECT_EQ(player->latestSlot(), 0);
    EXPECT_TRUE(recorder.messages().isEmpty());
}

TEST(GameSounds, EventsPlayTheirFileWithoutWaiting)
{
    setSoundSetting("1");
    GameSounds sounds(programFolderWithSounds());
    sounds.startUp();
    // Each event takes a new slot while the earlier ones still play, so after three events the
    // latest slot is 3.
    for (int event : {5, 11, 3}) {
        sounds.PlaySoundEvent(event);
        EXPECT_FALSE(sounds.player()->isSlotFinished(sounds.player()->latestSlot())) << event;
    }
    EXPECT_EQ(sounds.player()->latestSlot(), 3);   // three sounds overlap
    // Events outside the range are ignored without taking a slot.
    sounds.PlaySoundEvent(0);
    sounds.PlaySoundEvent(12);
    EXPECT_EQ(sounds.player()->latestSlot(), 3);
}

TEST(GameSounds, AFileThatCannotBePlayedIsReportedAtEveryPlay)
{
    MessageRecorder recorder;
    setSoundSetting("1");
    const QString folder = makeTestFolder(QStringLiteral("broken-sounds"));
    QDir().mkpath(folder + QStringLiteral("/sounds"));
    // A RIFF file of form AVI is copied in as stein.wav, the file of event 4; the file of event 2,
    // hihatcl.wav, is never made.
    QFile::copy(writeTestFile(QStringLiteral("avi.wav"), riff(QByteArray(), "AVI ")),
                folder + QStringLiteral("/sounds/stein.wav"));
    GameSounds sounds(folder);
    sounds.startUp();

    sounds.PlaySoundEvent(4);
    sounds.PlaySoundEvent(4);
    sounds.PlaySoundEvent(2);   // missing file
    // Each play reports on its own: two messages for event 4 and one for the missing file, all
    // with the error caption and icon.
    ASSERT_EQ(recorder.messages().size(), 3);
    for (const Message &message : recorder.messages()) {
        EXPECT_EQ(message.caption, GetText(TextId::ErrorCaption));
        EXPECT_EQ(message.icon, MessageIcon::Error);
    }
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("Not a wave file!"));
    // The missing-file text carries the path in the platform's native separators.
    EXPECT_EQ(recorder.messages()[2].text,
              QStringLiteral("Cannot open file \"%1\". No such file or directory")
                  .arg(QDir::toNativeSeparators(folder + QStringLiteral("/sounds/hihatcl.wav"))));
    EXPECT_FALSE(sounds.SoundFailed());   // the player stays in use
}
