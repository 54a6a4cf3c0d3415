// Which WAV formats reach OpenAL as they are, which are converted and which are skipped.
#include "WaveBytes.h"

#include "sound/PlayableSamples.h"

#include <al.h>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Builds a WaveFile at 22050 samples a second; blockAlign is channels times whole bytes per
// sample, so 2 channels of 16 bits give 4, and 12 bits round up to 2 bytes.
WaveFile waveOf(quint16 tag, quint16 channels, quint16 bits, const QByteArray &samples)
{
    WaveFile wave;
    wave.format.formatTag = tag;
    wave.format.channels = channels;
    wave.format.samplesPerSec = 22050;
    wave.format.bitsPerSample = bits;
    wave.format.blockAlign = quint16(channels * ((bits + 7) / 8));
    wave.format.avgBytesPerSec = 22050u * wave.format.blockAlign;
    wave.samples = samples;
    return wave;
}

// Reinterprets a 32-bit pattern as a float through memcpy, so a sample can be given by its exact
// bits.
float asFloat(quint32 bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Packs each float's bit pattern as four little-endian bytes, as a 32-bit float data chunk stores
// them.
QByteArray floats(std::initializer_list<float> values)
{
    QByteArray bytes;
    for (float value : values) {
        quint32 bits;
        std::memcpy(&bits, &value, sizeof bits);
        bytes += le32(bits);
    }
    return bytes;
}

} // namespace

TEST(PlayableSamples, EightAndSixteenBitPcmPassUnchanged)
{
    // 8-bit mono and 16-bit stereo keep the same bytes and the same rate; only the OpenAL format
    // is chosen for them.
    const QByteArray bytes = QByteArray::fromHex("00ff7f80");
    const auto mono8 = makePlayable(waveOf(1, 1, 8, bytes));
    ASSERT_TRUE(mono8);
    EXPECT_EQ(mono8->alFormat, AL_FORMAT_MONO8);
    EXPECT_EQ(mono8->frequency, 22050);
    EXPECT_EQ(mono8->samples, bytes);

    const auto stereo16 = makePlayable(waveOf(1, 2, 16, bytes));
    ASSERT_TRUE(stereo16);
    EXPECT_EQ(stereo16->alFormat, AL_FORMAT_STEREO16);
    EXPECT_EQ(stereo16->samples, bytes);
}

TEST(PlayableSamples, WiderPcmAndFloatBecomeSixteenBits)
{
    // 24-bit: 0x123456 and -2 (0xFFFFFE) keep their two most significant bytes.
    const auto pcm24 = makePlayable(waveOf(1, 1, 24, QByteArray::fromHex("563412feffff")));
    ASSERT_TRUE(pcm24);
    EXPECT_EQ(pcm24->alFormat, AL_FORMAT_MONO16);
    EXPECT_EQ(pcm24->samples, le16(0x1234) + le16(0xFFFF));

    const auto pcm32 = makePlayable(waveOf(1, 2, 32, le32(0x7FFF0000) + le32(0x80000000)));
    ASSERT_TRUE(pcm32);
    EXPECT_EQ(pcm32->alFormat, AL_FORMAT_STEREO16);
    EXPECT_EQ(pcm32->samples, le16(0x7FFF) + le16(0x8000));

    // Floating point is scaled and clipped; NaN becomes silence.
    const auto float32 = makePlayable(waveOf(3, 1, 32, floats({0.5f, -1.0f, 2.0f, asFloat(0x7FC00000)})));
    ASSERT_TRUE(float32);
    EXPECT_EQ(float32->alFormat, AL_FORMAT_MONO16);
    // The expected values show the scale: 0.5 gives 16384 and -1.0 gives -32768, so samples are
    // multiplied by 32768, while 2.0 is clipped to 32767.
    EXPECT_EQ(float32->samples, le16(16384) + le16(quint16(-32768)) + le16(32767) + le16(0));
}

TEST(PlayableSamples, DropsAPartialLastFrame)
{
    // With stereo 16-bit a frame is 4 bytes, so of these 5 bytes the first frame is kept and the
    // one trailing byte is dropped.
    const auto stereo = makePlayable(waveOf(1, 2, 16, QByteArray::fromHex("0100020003")));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->samples, QByteArray::fromHex("01000200"));
}

TEST(PlayableSamples, SkipsWhatOpenAlCannotPlay)
{
    const QByteArray bytes(64, '\1');
    // A blockAlign of 3 does not match the 2 bytes of one 16-bit channel, and a zero rate is
    // rejected as well.
    WaveFile badAlignment = waveOf(1, 1, 16, bytes);
    badAlignment.format.blockAlign = 3;
    WaveFile noRate = waveOf(1, 1, 16, bytes);
    noRate.format.samplesPerSec = 0;
    // The ADPCM and extensible tags are neither PCM nor float, three or zero channels and 12-bit
    // samples get no OpenAL format, float must be 32 bits, and 3 bytes hold no 4-byte stereo
    // frame.
    const std::pair<const char *, WaveFile> cases[] = {
        {"ADPCM", waveOf(2, 1, 4, bytes)},
        {"extensible", waveOf(0xFFFE, 1, 16, bytes)},
        {"three channels", waveOf(1, 3, 16, bytes)},
        {"no channels", waveOf(1, 0, 16, bytes)},
        {"12-bit", waveOf(1, 1, 12, bytes)},
        {"16-bit float", waveOf(3, 1, 16, bytes)},
        {"block alignment not fitting the samples", badAlignment},
        {"no sample rate", noRate},
        {"no whole frame", waveOf(1, 2, 16, QByteArray(3, '\0'))},
    };
    for (const auto &[what, wave] : cases)
        EXPECT_FALSE(makePlayable(wave)) << what;
}
