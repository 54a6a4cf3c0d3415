// One place of the highscore table: its 83-byte form and its check value.
#include "HighscoreEntry.h"

#include "platform/Codec.h"
#include "platform/Md5.h"

#include <QtEndian>

namespace {

// Leading and trailing blanks and control characters (every byte up to the space) go.
QByteArray trimmed(const QByteArray &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Every byte up to 0x20 counts as blank. An all-blank text gives an empty result, because
    // begin meets end.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.mid(begin, end - begin);
}

void writeString(QByteArray &bytes, int offset, const QByteArray &text, int capacity)
{
    // Text longer than the field is cut to capacity, so the length byte is at most 30, 10 or 32
    // and always fits in one byte.
    const QByteArray stored = text.left(capacity);
    bytes[offset] = static_cast<char>(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i)
        bytes[offset + 1 + i] = stored[i];
}

QByteArray readString(QByteArrayView bytes, int offset, int capacity, bool &wellFormed)
{
    // The length byte can be 0..255. A date length byte of 12 is read as the 10 bytes of the
    // field, and the entry is marked as not well formed.
    int length = static_cast<unsigned char>(bytes[offset]);
    if (length > capacity) {
        // This flag is only ever set to false. One bad length in any of the three strings marks
        // the whole entry.
        wellFormed = false;
        length = capacity;
    }
    return bytes.sliced(offset + 1, length).toByteArray();
}

} // namespace

QString THighscoreEntry::nameText() const
{
    return decodeWindows1252(Name);
}

QString THighscoreEntry::dateText() const
{
    return decodeWindows1252(Date);
}

QByteArray THighscoreEntry::encode() const
{
    QByteArray bytes(HighscoreEntrySize, '\0');
    writeString(bytes, EntryNameOffset, Name, HighscoreNameLength);
    qToLittleEndian<qint32>(Score, bytes.data() + EntryScoreOffset);
    writeString(bytes, EntryDateOffset, Date, HighscoreDateLength);
    qToLittleEndian<qint32>(Level, bytes.data() + EntryLevelOffset);
    writeString(bytes, EntryHashOffset, Hash, HighscoreHashLength);
    return bytes;
}

THighscoreEntry THighscoreEntry::decode(QByteArrayView bytes)
{
    // Every slice below stays inside the 83 bytes. The name ends at 31, the date at 46 and the
    // hash at 50 + 1 + 32 = 83.
    Q_ASSERT(bytes.size() >= HighscoreEntrySize);
    THighscoreEntry entry;
    entry.Name = readString(bytes, EntryNameOffset, HighscoreNameLength, entry.m_wellFormed);
    entry.Score = qFromLittleEndian<qint32>(bytes.data() + EntryScoreOffset);
    entry.Date = readString(bytes, EntryDateOffset, HighscoreDateLength, entry.m_wellFormed);
    entry.Level = qFromLittleEndian<qint32>(bytes.data() + EntryLevelOffset);
    entry.Hash = readString(bytes, EntryHashOffset, HighscoreHashLength, entry.m_wellFormed);
    return entry;
}

QString EntryHash(const THighscoreEntry &entry)
{
    // The stored Hash is not part of the input. The numbers are appended in plain decimal with no
    // separator; for example, score 5 and level 1 add the characters "51".
    const QByteArray text = trimmed(entry.Name) + trimmed(entry.Date) + QByteArray::number(entry.Score)
                            + QByteArray::number(entry.Level);
    return Md5Hex(text);
}
