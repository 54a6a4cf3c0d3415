// One place of the highscore table: 83 packed bytes with length-prefixed Windows-1252 strings
// and little-endian integers, and its MD5 check value.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

inline constexpr int HighscoreEntrySize = 83;
inline constexpr int HighscoreNameLength = 30;
inline constexpr int HighscoreDateLength = 10;
inline constexpr int HighscoreHashLength = 32;

// Byte offsets inside an entry.
inline constexpr int EntryNameOffset = 0;    // length byte, then up to 30 characters
inline constexpr int EntryScoreOffset = 31;  // signed 32-bit
inline constexpr int EntryDateOffset = 35;   // length byte, then up to 10 characters
inline constexpr int EntryLevelOffset = 46;  // signed 32-bit
inline constexpr int EntryHashOffset = 50;   // length byte, then 32 hexadecimal digits

struct THighscoreEntry {
    QByteArray Name;  // Windows-1252 bytes, as typed
    qint32 Score = 0;
    QByteArray Date;  // Windows-1252 bytes, the user's short date format
    qint32 Level = 0;
    QByteArray Hash;

    QString nameText() const;
    QString dateText() const;

    // The 83 bytes of the entry; bytes beyond a string's length are zero.
    QByteArray encode() const;
    // Reads an entry from 83 bytes. A length byte larger than its field is read as the whole
    // field, and wellFormed() then tells that the entry cannot be genuine.
    static THighscoreEntry decode(QByteArrayView bytes);
    bool wellFormed() const { return m_wellFormed; }

private:
    bool m_wellFormed = true;
};

// The check value: MD5 over the trimmed name, the trimmed date, the score and the level in
// decimal, as 32 upper-case hexadecimal digits.
QString EntryHash(const THighscoreEntry &entry);
