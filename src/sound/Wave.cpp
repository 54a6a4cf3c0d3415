// The WAV reader: walks the RIFF chunks of a file with seeks and reads only "fmt " and "data".
#include "Wave.h"

#include "SoundError.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <optional>

namespace {

constexpr quint32 fourCC(const char (&id)[5])
{
    return quint32(quint8(id[0])) | quint32(quint8(id[1])) << 8 | quint32(quint8(id[2])) << 16
           | quint32(quint8(id[3])) << 24;
}

constexpr qint64 ChunkHeaderSize = 8;
constexpr qint64 FormatSize = 16;
constexpr qint64 RiffContentStart = 12;   // after "RIFF", its size and the form type

[[noreturn]] void fail(const char *message)
{
    throw SoundError(QString::fromLatin1(message));
}

struct Chunk {
    quint32 id = 0;
    qint64 dataStart = 0;
    qint64 size = 0;
    qint64 end() const { return dataStart + size; }
};

// The file and its size. All reading goes through here, so nothing is read past the end of the
// file whatever sizes the chunks claim.
class RiffReader {
public:
    explicit RiffReader(QFile &file) : m_file(file), m_fileSize(file.size()) {}

    qint64 fileSize() const { return m_fileSize; }

    bool seek(qint64 position)
    {
        return position >= 0 && position <= m_fileSize && m_file.seek(position);
    }

    bool read(char *into, qint64 count)
    {
        return m_file.pos() + count <= m_fileSize && m_file.read(into, count) == count;
    }

    std::optional<quint32> readU32()
    {
        char bytes[4];
        if (!read(bytes, sizeof bytes))
            return std::nullopt;
        return qFromLittleEndian<quint32>(bytes);
    }

    // The header of the chunk at the current position; the position is then at its data.
    std::optional<Chunk> readChunkHeader()
    {
        const qint64 start = m_file.pos();
        const auto id = readU32();
        const auto size = id ? readU32() : std::nullopt;
        if (!size)
            return std::nullopt;
        return Chunk{*id, start + ChunkHeaderSize, *size};
    }

    // The first chunk with this id from the current position up to `end`. Chunks start at even
    // offsets: an odd-sized chunk is followed by a pad byte.
    std::optional<Chunk> findChunk(quint32 id, qint64 end)
    {
        qint64 position = m_file.pos();
        while (position + ChunkHeaderSize <= end && seek(position)) {
            const auto chunk = readChunkHeader();
            if (!chunk)
                return std::nullopt;
            if (chunk->id == id)
                return chunk;
            position = chunk->end() + (chunk->size & 1);
        }
        return std::nullopt;
    }

private:
    QFile &m_file;
    const qint64 m_fileSize;
};

void openForReading(QFile &file)
{
    // Pipes and devices cannot be walked with seeks (and opening a pipe could block).
    if (isSpecialFile(file.fileName()))
        fail("Couldn't open wave file ");
    if (!file.open(QIODevice::ReadOnly))
        throw SoundError(QStringLiteral("Cannot open file \"%1\". %2")
                             .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
}

WaveFormat decodeFormat(const char *bytes)
{
    WaveFormat format;
    format.formatTag = qFromLittleEndian<quint16>(bytes);
    format.channels = qFromLittleEndian<quint16>(bytes + 2);
    format.samplesPerSec = qFromLittleEndian<quint32>(bytes + 4);
    format.avgBytesPerSec = qFromLittleEndian<quint32>(bytes + 8);
    format.blockAlign = qFromLittleEndian<quint16>(bytes + 12);
    format.bitsPerSample = qFromLittleEndian<quint16>(bytes + 14);
    return format;
}

// Finds "fmt " inside the RIFF contents, reads the wave format and leaves the chunk.
WaveFormat readFormat(RiffReader &reader, qint64 contentEnd)
{
    const auto chunk = reader.findChunk(fourCC("fmt "), contentEnd);
    if (!chunk)
        fail("Couldn't find 'fmt' chunk!");
    if (chunk->size < FormatSize)
        fail("Abnormal 'fmt' size!");
    char bytes[FormatSize];
    if (!reader.read(bytes, FormatSize))
        fail("Error reading 'fmt' chunk!");
    WaveFormat format = decodeFormat(bytes);
    if (format.formatTag != WaveFormatPcm) {
        char extraSize[2];
        if (!reader.read(extraSize, sizeof extraSize))
            fail("Error reading 'waveformatex' length!");
        format.extraSize = qFromLittleEndian<quint16>(extraSize);
    }
    // Leaving the chunk means standing at its end, which must lie inside the file.
    if (!reader.seek(chunk->end()))
        fail("Error ascending from 'fmt' chunk!");
    return format;
}

// Finds "data" inside the RIFF contents and reads it. A chunk that claims more bytes than the
// file holds (a recording cut short, a writer that never finished its sizes) gives the bytes
// that are there.
QByteArray readSamples(RiffReader &reader, qint64 contentEnd)
{
    if (!reader.seek(RiffContentStart))
        fail("Error seeking data!");
    const auto chunk = reader.findChunk(fourCC("data"), contentEnd);
    if (!chunk)
        fail("Not a wave file!");
    const qint64 size = std::min(chunk->size, reader.fileSize() - chunk->dataStart);
    QByteArray samples(size, Qt::Uninitialized);
    if (!reader.read(samples.data(), size))
        fail("Error reading 'data' chunk!");
    return samples;
}

} // namespace

WaveFile LoadWaveFile(const QString &fileName)
{
    QFile file(fileName);
    openForReading(file);
    RiffReader reader(file);

    // Entering the first chunk reads its form type only when it is a container chunk.
    const auto riff = reader.readChunkHeader();
    const bool container = riff && (riff->id == fourCC("RIFF") || riff->id == fourCC("LIST"));
    const auto formType = container ? reader.readU32() : std::optional<quint32>(0);
    if (!riff || !formType)
        fail("Invalid multimedia file!");
    if (riff->id != fourCC("RIFF") || *formType != fourCC("WAVE"))
        fail("Not a wave file!");

    // Writers that stream often leave the RIFF size too large; the file's end bounds the search.
    const qint64 contentEnd = std::min(riff->end(), reader.fileSize());
    WaveFile wave;
    wave.format = readFormat(reader, contentEnd);
    wave.samples = readSamples(reader, contentEnd);
    return wave;
}
