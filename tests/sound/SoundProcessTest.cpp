// The player and the sound events in a process of their own: with OpenAL's wave writer, to hear
// what was really mixed, and with no usable driver, to see how start-up fails.
#include "TestEnvironment.h"
#include "WaveBytes.h"

#include "services/multilang.h"
#include "services/settings.h"
#include "sound/Wave.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// exitCode keeps -1 when the probe timed out or crashed, so an ASSERT_EQ against 0 or 1 fails and
// prints whatever stderr was captured.
struct ProbeResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// The child inherits this process's environment, including the temporary HOME and registry folders
// set by the test main, so settings written here are the ones the probe reads. ALSOFT_DRIVERS
// replaces the null driver chosen for the test programs, and ALSOFT_CONF is set only when a
// configuration file is given.
ProbeResult runProbe(const QStringList &arguments, const QString &driver, const QString &configFile = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ALSOFT_DRIVERS"), driver);
    if (!configFile.isEmpty())
        environment.insert(QStringLiteral("ALSOFT_CONF"), configFile);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(KV_SOUND_PROBE), arguments);
    // A probe still running after 20 seconds yields the default result: exit code -1 and empty
    // output.
    if (!probe.waitForFinished(20000))
        return {};
    // A crash reports -1 rather than the exit code Qt keeps for it; both output streams are
    // decoded as UTF-8.
    return {probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1,
            QString::fromUtf8(probe.readAllStandardOutput()), QString::fromUtf8(probe.readAllStandardError())};
}

// Reads signed 16-bit little-endian values in byte pairs; a trailing odd byte is ignored because i
// + 1 must stay inside. The bytes 0x80 0xFF give -128, counted as 128.
int loudestSample(const QByteArray &samples16)
{
    int loudest = 0;
    for (qsizetype i = 0; i + 1 < samples16.size(); i += 2)
        loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(samples16.constData() + i))));
    return loudest;
}

} // namespace

TEST(SoundProcess, APlayedSoundReachesTheDeviceOutput)
{
    const QString folder = makeTestFolder(QStringLiteral("wave-driver"));
    const QString output = folder + QStringLiteral("/mixed.wav");
    // Mono int16 at 22050 Hz makes the wave writer's file match the format checked below, and the
    // [wave] section sends the mix to mixed.wav.
    const QString config = folder + QStringLiteral("/alsoft.conf");
    QFile configFile(config);
    ASSERT_TRUE(configFile.open(QIODevice::WriteOnly));
    configFile.write(QStringLiteral("[general]\nchannels = mono\nsample-type = int16\nfrequency = 22050\n"
                                    "[wave]\nfile = %1\n").arg(output).toUtf8());
    configFile.close();

    // 11025 zero bytes are a quarter second of 16-bit samples at 22050 Hz. The limit of 50 leaves
    // room for small mixing noise.
    const ProbeResult silentRun = runProbe({QStringLiteral("play"), writeTestFile(QStringLiteral("silence.wav"), pcmWave(QByteArray(11025, '\0')))},
                                           QStringLiteral("wave"), config);
    ASSERT_EQ(silentRun.exitCode, 0) << qPrintable(silentRun.err);
    EXPECT_LT(loudestSample(LoadWaveFile(output).samples), 50);

    // 300 ms at 22050 Hz is 6615 samples of the 440 Hz tone.
    const ProbeResult run = runProbe({QStringLiteral("play"), writeTestFile(QStringLiteral("tone.wav"), toneWave(300))},
                                     QStringLiteral("wave"), config);
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const WaveFile mixed = LoadWaveFile(output);
    ASSERT_EQ(mixed.format.bitsPerSample, 16);
    ASSERT_EQ(mixed.format.channels, 1);
    // 8000 is half the tone's peak, leaving room for the mixer's gain.
    EXPECT_GT(loudestSample(mixed.samples), 8000);   // the tone peaks at 16000
    // Waiting for the end let at least the whole tone through.
    EXPECT_GE(mixed.samples.size() / 2, 22050 * 300 / 1000);
}

TEST(SoundProcess, WithoutADeviceThePlayerReportsTheSoundSystemsError)
{
    // No driver of that name exists, so OpenAL opens no device and InitSound has to fail.
    const ProbeResult run = runProbe({QStringLiteral("play"), writeTestFile(QStringLiteral("tone.wav"), toneWave(10))},
                                     QStringLiteral("no-such-driver"));
    EXPECT_EQ(run.exitCode, 1);
    // Only the prefix is checked; the rest of the message is the sound system's own text.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Fehler in DirectSound: "))) << qPrintable(run.err);
}

TEST(SoundProcess, WithoutADeviceTheGameStartsSilentAfterOneMessage)
{
    // The setting goes into the shared temporary home, where the probe reads it at start-up.
    ASSERT_TRUE(WriteSetting(QStringLiteral("sound"), QStringLiteral("1")));
    const ProbeResult run = runProbe({QStringLiteral("start-up"), makeTestFolder(QStringLiteral("program"))},
                                     QStringLiteral("no-such-driver"));
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    // Exactly one message is expected, although sound is switched on again and event 2 is raised.
    // The state stays on, not ready and failed both times.
    const QString expected = QStringLiteral("message: %1 | %2\n"
                                            "started: on=1 ready=0 failed=1\n"
                                            "switched off and on: on=1 ready=0 failed=1\n")
                                 .arg(GetText(TextId::ErrorCaption), GetText(TextId::SoundSystemError));
    EXPECT_EQ(run.out, expected);
    // The failed start-up leaves the stored setting switched on.
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QStringLiteral("1"));
}
