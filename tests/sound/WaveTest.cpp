// The WAV reader against files written byte by byte.
#include "TestEnvironment.h"
#include "WaveBytes.h"

#include "sound/SoundError.h"
#include "sound/Wave.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Four 16-bit little-endian samples, 8 bytes, so the data chunk needs no pad byte.
const QByteArray Samples = QByteArray::fromHex("0100feff7f0080ff");   // 1, -2, 127, -128
// A 16-byte PCM format body for mono 22050 Hz 16-bit.
const QByteArray PcmFormat = chunk("fmt ", formatBody(1, 1, 22050, 16));
const QByteArray Data = chunk("data", Samples);

// A file that loads returns "(no error)", which shows in the failed comparison. Exceptions other
// than SoundError pass through.
QString failureOf(const QString &path)
{
    try {
        LoadWaveFile(path);
    } catch (const SoundError &error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

// Every broken case overwrites the same broken.wav.
QString failureOf(const QByteArray &bytes)
{
    return failureOf(writeTestFile(QStringLiteral("broken.wav"), bytes));
}

WaveFile load(const QByteArray &bytes)
{
    // A SoundError thrown here escapes and fails the test.
    return LoadWaveFile(writeTestFile(QStringLiteral("good.wav"), bytes));
}

// what labels a failed case in the output, and message is the expected SoundError text.
struct BrokenFile {
    const char *what;
    QByteArray bytes;
    const char *message;
};

} // namespace

TEST(Wave, ReadsFormatAndSamplesOfAPlainPcmFile)
{
    // 176400 comes from the file's own average-rate field, written by formatBody as 44100 × 4.
    const WaveFile wave = load(riff(chunk("fmt ", formatBody(1, 2, 44100, 16)) + Data));
    EXPECT_EQ(wave.format.formatTag, 1);
    EXPECT_EQ(wave.format.channels, 2);
    EXPECT_EQ(wave.format.samplesPerSec, 44100u);
    EXPECT_EQ(wave.format.avgBytesPerSec, 176400u);
    EXPECT_EQ(wave.format.blockAlign, 4);
    EXPECT_EQ(wave.format.bitsPerSample, 16);
    EXPECT_EQ(wave.samples, Samples);
}

TEST(Wave, FindsChunksInAnyOrderAndSkipsOthersWithTheirPadByte)
{
    // The explicit length of 16 keeps the embedded zero bytes; an even body gets no pad.
    const QByteArray list = chunk("LIST", QByteArray("INFOIART\x03\0\0\0ab\0\0", 16));
    const QByteArray oddJunk = chunk("junk", QByteArray("xyz"));   // padded to an even length
    // Data comes before fmt, and fmt sits behind the padded junk, so it is found only when the
    // reader steps over the pad byte.
    const WaveFile wave = load(riff(list + Data + oddJunk + PcmFormat));
    EXPECT_EQ(wave.format.bitsPerSample, 16);
    EXPECT_EQ(wave.format.samplesPerSec, 22050u);
    EXPECT_EQ(wave.samples, Samples);
}

TEST(Wave, ReadsTheExtraSizeOnlyForFormatsOtherThanPcm)
{
    // Tag 3 with an 18-byte fmt chunk: the extra size is read as 0.
    const WaveFile floatWave = load(riff(chunk("fmt ", formatBody(3, 1, 8000, 32) + le16(0)) + Data));
    EXPECT_EQ(floatWave.format.formatTag, 3);
    EXPECT_EQ(floatWave.format.extraSize, 0);

    // A 22-byte extension of a non-PCM format: its size is read, the extension skipped.
    const QByteArray extensible = formatBody(0xFFFE, 1, 8000, 16) + le16(22) + QByteArray(22, 'x');
    // The fmt body is 16 + 2 + 22 = 40 bytes; the data chunk after it must still be found.
    const WaveFile extended = load(riff(chunk("fmt ", extensible) + Data));
    EXPECT_EQ(extended.format.extraSize, 22);
    EXPECT_EQ(extended.samples, Samples);

    // PCM with an 18-byte format chunk: the two further bytes are simply skipped.
    const WaveFile pcm = load(riff(chunk("fmt ", formatBody(1, 1, 8000, 16) + le16(99)) + Data));
    // For PCM the trailing value 99 is not taken as an extra size.
    EXPECT_EQ(pcm.format.extraSize, 0);
    EXPECT_EQ(pcm.samples, Samples);
}

TEST(Wave, AcceptsARiffSizeLargerThanTheFile)
{
    // Streaming writers often leave the container's size unfinished.
    const WaveFile wave = load(riff(PcmFormat + Data, "WAVE", 0xFFFFFFF0u));
    // The RIFF size claims far more than the file holds, yet loading still succeeds.
    EXPECT_EQ(wave.samples, Samples);
}

TEST(Wave, ADataChunkLongerThanTheFileGivesTheBytesThatAreThere)
{
    // A recording cut short, or a writer that never finished its sizes (the RIFF size as well).
    for (const quint32 claimed : {quint32(Samples.size() + 1), 1000u, 0xFFFFFFFFu}) {
        // The claimed data sizes are one byte over, far over, and the largest 32-bit value; only
        // the 8 bytes present come back.
        EXPECT_EQ(load(riff(PcmFormat + chunk("data", Samples, claimed))).samples, Samples) << claimed;
        // The same cases again with an oversized RIFF size as well.
        EXPECT_EQ(load(riff(PcmFormat + chunk("data", Samples, claimed), "WAVE", 0xFFFFFFF0u)).samples, Samples)
            << claimed;
    }
}

TEST(Wave, RefusesBrokenFilesWithTheirMessage)
{
    // The header promises 16 bytes but only 10 follow, and it is placed last so the file ends
    // inside the chunk.
    const QByteArray cutFormat = QByteArray("fmt ") + le32(16) + formatBody(1, 1, 22050, 16).left(10);
    // The RIFF size in "fmt outside the RIFF size" covers only the form type and Data, so the fmt
    // chunk after them is not searched. The "fmt claiming more" case promises 40 bytes but ends
    // after 18.
    const BrokenFile cases[] = {
        {"empty file", QByteArray(), "Invalid multimedia file!"},
        {"shorter than a chunk header", QByteArray("RIFF\x10", 5), "Invalid multimedia file!"},
        {"RIFF without form type", QByteArray("RIFF") + le32(4), "Invalid multimedia file!"},
        {"first chunk not RIFF", chunk("JUNK", QByteArray(8, '\0')) + riff(PcmFormat + Data),
         "Not a wave file!"},
        {"form type not WAVE", riff(PcmFormat + Data, "AVI "), "Not a wave file!"},
        {"no fmt chunk", riff(Data), "Couldn't find 'fmt' chunk!"},
        {"fmt behind a chunk running past the end",
         riff(chunk("junk", QByteArray(4, 'j'), 1000) + PcmFormat + Data),
         "Couldn't find 'fmt' chunk!"},
        {"fmt outside the RIFF size", riff(Data + PcmFormat, "WAVE", quint32(4 + Data.size())),
         "Couldn't find 'fmt' chunk!"},
        {"fmt of 14 bytes", riff(chunk("fmt ", formatBody(1, 1, 22050, 16).left(14)) + Data),
         "Abnormal 'fmt' size!"},
        {"fmt cut by the end of the file", riff(Data + cutFormat), "Error reading 'fmt' chunk!"},
        {"non-PCM fmt at the end without extra size", riff(Data + chunk("fmt ", formatBody(3, 1, 8000, 32))),
         "Error reading 'waveformatex' length!"},
        {"fmt claiming more than the file holds",
         riff(Data + QByteArray("fmt ") + le32(40) + formatBody(0xFFFE, 1, 8000, 16) + le16(22)),
         "Error ascending from 'fmt' chunk!"},
        {"no data chunk", riff(PcmFormat + chunk("LIST", QByteArray(4, 'l'))), "Not a wave file!"},
    };
    // EXPECT rather than ASSERT reports every case that fails, each labelled with its what.
    for (const BrokenFile &broken : cases)
        EXPECT_EQ(failureOf(broken.bytes), QLatin1String(broken.message)) << broken.what;
}

TEST(Wave, FilesThatCannotBeOpenedNameTheFileAndTheReason)
{
    const QString missing = testHome() + QStringLiteral("/waves/missing.wav");
    // The path is shown with native separators, followed by the system's reason.
    EXPECT_EQ(failureOf(missing), QStringLiteral("Cannot open file \"%1\". No such file or directory")
                                      .arg(QDir::toNativeSeparators(missing)));
    // testHome() is a folder; only the prefix is checked because the reason text varies.
    EXPECT_TRUE(failureOf(testHome()).startsWith(QStringLiteral("Cannot open file \"")));
    // A device or pipe cannot be walked by seeking.
    EXPECT_EQ(failureOf(QStringLiteral("/dev/null")), QStringLiteral("Couldn't open wave file "));
}
