// The local highscore table: ten places protected by check values, an insertion slot and a swap
// slot, kept as one 996-byte block that is also the file "highscore.dat" in the folder
// "Orelode" of the user's documents folder.
#pragma once

#include "HighscoreEntry.h"

#include <QByteArray>
#include <QString>

inline constexpr int HighscorePlaces = 10;
inline constexpr int InsertionSlot = 11;  // a new result before sorting; afterwards the one that dropped out
inline constexpr int SwapSlot = 12;       // temporary storage of the sort
inline constexpr int HighscoreSlots = 12;
inline constexpr int HighscoreTableSize = HighscoreSlots * HighscoreEntrySize;        // 996
inline constexpr int HighscoreReadSize = InsertionSlot * HighscoreEntrySize;          // 913: slot 12 is not read

// The table's file in the user's documents folder.
QString highscoreFilePath();

// The 12 slots as one block of bytes; slot n at byte 83·(n - 1).
class THighscoreTable {
public:
    THighscoreTable() : m_block(HighscoreTableSize, '\0') {}
    THighscoreEntry slot(int n) const;
    void setSlot(int n, const THighscoreEntry &entry);
    // Exchanges two slots as whole 83-byte blocks, through the swap slot.
    void exchange(int a, int b);
    qint32 score(int n) const;
    const QByteArray &bytes() const { return m_block; }
    QByteArray &bytes() { return m_block; }

private:
    static int offset(int n) { return (n - 1) * HighscoreEntrySize; }
    QByteArray m_block;
};

class Highscore {
public:
    explicit Highscore(const QString &filePath = highscoreFilePath());

    // Reads the file, or fills the ten default places when there is none. A file that is
    // short, unreadable or fails its check values is reported as manipulated ("Schummler!")
    // and replaced by the defaults in memory; the file itself is rewritten only by saving.
    void LoadHighscore();
    // Computes the check values and replaces the file (atomically). A failure is reported;
    // false then.
    bool SaveHighscore();
    // True when each of the ten places carries its right check value.
    bool CheckHighscore() const;
    // Puts a result into the table (name cut to 30 characters, today's date) and sorts it in
    // below the entries of equal score. The caller checks qualifies() first.
    void InsertHighscore(const QString &name, qint32 score, qint32 level);
    // Deletes the file and shows the default table; the defaults reach the disk when saving.
    void DeleteHighscore();
    // A result enters only with more points than place 10.
    bool qualifies(qint32 score) const;

    THighscoreEntry place(int p) const { return m_table.slot(p); }
    const THighscoreTable &table() const { return m_table; }
    const QString &filePath() const { return m_filePath; }

    // The score of the latest insertion; the game sets it to 0 when a new game starts.
    qint32 LastEnteredScore = 0;

private:
    void fillDefaults();

    QString m_filePath;
    THighscoreTable m_table;
};
