// The local highscore table and its file.
#include "Highscore.h"

#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/FolderSync.h"
#include "platform/MessageService.h"
#include "platform/RegularFile.h"
#include "platform/SpecialFolders.h"
#include "services/FileErrorText.h"
#include "services/multilang.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QtEndian>

namespace {

// Today in the user's short date format, as the table stores it. A format that does not fit the
// ten characters of the field (the C locale's "12 Dec 2026" would lose a digit of the year) gives
// way to the numeric "yyyy-MM-dd".
QByteArray today()
{
    const QDate date = appClock().now().date();
    QByteArray text = encodeWindows1252(QLocale().toString(date, QLocale::ShortFormat));
    if (text.size() > HighscoreDateLength)
        text = date.toString(Qt::ISODate).toLatin1();
    return text;
}

void reportManipulated()
{
    // Fixed German in both languages.
    showInfo(QStringLiteral("Schummler!"), QStringLiteral("Der Highscore wurde manipuliert und wird deshalb gelöscht!"));
}

} // namespace

QString highscoreFilePath()
{
    const QString documents = specialFolderPath(SpecialFolder::Documents);
    if (documents.isEmpty())
        return {};
    return documents + QStringLiteral("/Orelode/highscore.dat");
}

THighscoreEntry THighscoreTable::slot(int n) const
{
    return THighscoreEntry::decode(QByteArrayView(m_block).sliced(offset(n), HighscoreEntrySize));
}

void THighscoreTable::setSlot(int n, const THighscoreEntry &entry)
{
    m_block.replace(offset(n), HighscoreEntrySize, entry.encode());
}

void THighscoreTable::exchange(int a, int b)
{
    m_block.replace(offset(SwapSlot), HighscoreEntrySize, m_block.mid(offset(a), HighscoreEntrySize));
    m_block.replace(offset(a), HighscoreEntrySize, m_block.mid(offset(b), HighscoreEntrySize));
    m_block.replace(offset(b), HighscoreEntrySize, m_block.mid(offset(SwapSlot), HighscoreEntrySize));
}

qint32 THighscoreTable::score(int n) const
{
    return qFromLittleEndian<qint32>(m_block.constData() + offset(n) + EntryScoreOffset);
}

Highscore::Highscore(const QString &filePath)
    : m_filePath(filePath)
{
}

void Highscore::LoadHighscore()
{
    m_table = THighscoreTable();
    if (m_filePath.isEmpty() || !QFile::exists(m_filePath)) {
        fillDefaults();
        return;
    }
    if (isSpecialFile(m_filePath)) {
        // Not a table someone tampered with, so no "Schummler!": a pipe or device cannot be read.
        showError(GetText(TextId::ErrorCaption), cannotReadFileText(m_filePath, GetText(TextId::NotARegularFile)));
        fillDefaults();
        return;
    }
    QFile file(m_filePath);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.read(HighscoreReadSize);
    if (content.size() < HighscoreReadSize) {
        reportManipulated();
        fillDefaults();
        return;
    }
    m_table.bytes().replace(0, HighscoreReadSize, content);
    if (!CheckHighscore()) {
        reportManipulated();
        fillDefaults();
    }
}

void Highscore::fillDefaults()
{
    for (int p = 1; p <= HighscorePlaces; ++p) {
        THighscoreEntry entry;
        entry.Name = QByteArrayLiteral("Noname");
        entry.Score = 11 - p;
        entry.Date = today();
        entry.Level = 1;
        m_table.setSlot(p, entry);
    }
}

bool Highscore::CheckHighscore() const
{
    for (int p = 1; p <= HighscorePlaces; ++p) {
        const THighscoreEntry entry = m_table.slot(p);
        if (!entry.wellFormed() || QString::fromLatin1(entry.Hash) != EntryHash(entry))
            return false;
    }
    return true;
}

bool Highscore::SaveHighscore()
{
    if (m_filePath.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    for (int p = 1; p <= HighscorePlaces; ++p) {
        THighscoreEntry entry = m_table.slot(p);
        entry.Hash = EntryHash(entry).toLatin1();
        m_table.setSlot(p, entry);
    }
    // Unbuffered, so that a short write (a full disk) is seen here and the old file is kept:
    // a buffered QSaveFile may commit a truncated file.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(m_table.bytes()) != HighscoreTableSize || !file.commit()) {
        showError(GetText(TextId::ErrorCaption), GetText(TextId::HighscoreNotSaved));
        return false;
    }
    syncFolderOf(m_filePath);
    return true;
}

void Highscore::InsertHighscore(const QString &name, qint32 score, qint32 level)
{
    THighscoreEntry entry;
    entry.Name = encodeWindows1252(name).left(HighscoreNameLength);
    entry.Score = score;
    entry.Date = today();
    entry.Level = level;
    m_table.setSlot(InsertionSlot, entry);
    LastEnteredScore = score;

    // Eleven passes of neighbour exchanges: stable, so a new result ties in below its equals.
    for (int pass = 1; pass <= InsertionSlot; ++pass) {
        for (int p = 1; p <= HighscorePlaces; ++p) {
            if (m_table.score(p) < m_table.score(p + 1))
                m_table.exchange(p, p + 1);
        }
    }
}

void Highscore::DeleteHighscore()
{
    if (!m_filePath.isEmpty())
        QFile::remove(m_filePath);
    m_table = THighscoreTable();
    fillDefaults();
}

bool Highscore::qualifies(qint32 score) const
{
    return score > m_table.score(HighscorePlaces);
}
