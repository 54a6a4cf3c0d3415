// The highscore table and its file, against a 996-byte file written byte by byte here: check
// values, tampering, the stable insertion sort, qualification, saving, deleting.
#include "../game/FileSizeLimit.h"
#include "TestEnvironment.h"
#include "highscore/Highscore.h"
#include "platform/Clock.h"
#include "platform/MessageRecorder.h"
#include "services/multilang.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// One place as written into the fixture file.
struct Row {
    const char *name;
    qint32 score;
    const char *date;
    qint32 level;
    const char *hash;  // MD5 of name, date, score and level, computed outside this program
};

// Sorted by score, with a tie at places 2 and 3; the last row is the default entry whose check
// value the CheckValue test computes.
const Row fixtureRows[10] = {
    {"Anna", 98765, "01.02.2020", 9, "2C9E0DABA6C39F1DC2F19D57A63EA6EE"},
    {"Bernd", 50000, "03.04.2020", 7, "454B000948922424912FD2E26610264C"},
    {"Clara", 50000, "05.06.2020", 6, "C5CE793F4DF149373D3E463A6A7D9BFD"},
    {"Dieter", 12000, "07.08.2020", 4, "467DB9A8A0011D8CD708B12437835949"},
    {"Eva", 9000, "09.10.2020", 3, "2C4507481CA4DE0E7A41A6AC4D8CBF8F"},
    {"Frank", 4000, "11.12.2020", 2, "3EFD3ACEEF6ACF5CD33427325A660BAA"},
    {"Gitte", 2500, "13.01.2021", 2, "51077F1F47026FFA5BAD61F6400B7D85"},
    {"Hans", 800, "15.02.2021", 1, "269006E7370EC339B851FE6996791951"},
    {"Ina", 40, "17.03.2021", 1, "D7D929EB5521F3BE238118429661F5C0"},
    {"Noname", 10, "13.10.2016", 1, "516E32324BA691D4CC071672471BB055"},
};

// Writes one length byte followed by the text, with no terminator; the caller keeps the text
// within its field, which holds 30 bytes for a name, 10 for a date and 32 for a hash.
void putString(QByteArray &bytes, int offset, const char *text)
{
    const QByteArray value(text);
    bytes[offset] = char(value.size());
    for (int i = 0; i < value.size(); ++i)
        bytes[offset + 1 + i] = value[i];
}

// Little-endian, low byte first: 50000 (0xC350) becomes 50 C3 00 00; negative scores go in as
// two's complement through the cast.
void putInt(QByteArray &bytes, int offset, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((quint32(value) >> (8 * i)) & 0xFF);
}

// 12 slots of 83 bytes: name at 0, score at 31, date at 35, level at 46, hash at 50.
QByteArray fixtureFile()
{
    // 12 slots of 83 bytes give 996; only the first ten get places with hashes, and the rest stays
    // zero unless written below.
    QByteArray bytes(996, '\0');
    for (int p = 0; p < 10; ++p) {
        const int slot = 83 * p;
        putString(bytes, slot, fixtureRows[p].name);
        putInt(bytes, slot + 31, fixtureRows[p].score);
        putString(bytes, slot + 35, fixtureRows[p].date);
        putInt(bytes, slot + 46, fixtureRows[p].level);
        putString(bytes, slot + 50, fixtureRows[p].hash);
    }
    // Slot 11 is the insertion slot, given a name and a score but no hash;
    // FixtureFilePassesItsCheck shows it is read all the same.
    putString(bytes, 83 * 10, "Dropped");
    putInt(bytes, 83 * 10 + 31, 5);
    return bytes;
}

QString dataFolder()
{
    // SetUp removes this folder, so each test starts without a file.
    return QDir::homePath() + QStringLiteral("/Documents/Orelode");
}

QString dataFile()
{
    return dataFolder() + QStringLiteral("/highscore.dat");
}

// The QFile closes when it goes out of scope, so the bytes are on disk before the test loads them;
// on a failed open the assertion returns from this helper only.
void writeDataFile(const QByteArray &bytes)
{
    QDir().mkpath(dataFolder());
    QFile file(dataFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readDataFile()
{
    QFile file(dataFile());
    // Gives an empty array when the file is missing, so comparisons fail instead of reading stale
    // data.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class HighscoreTest : public ::testing::Test {
protected:
    // The German locale and the fixed clock make new entries dated "13.10.16"; Language 1 selects
    // the German messages expected below.
    void SetUp() override
    {
        QDir(dataFolder()).removeRecursively();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        clock.setNow(QDateTime(QDate(2016, 10, 13), QTime(20, 15)));
        Language = 1;
    }
    void TearDown() override
    {
        // Resets to the C locale and Language 2, not to whatever was set before the test.
        QLocale::setDefault(QLocale::c());
        Language = 2;
    }

    void expectDefaults(const Highscore &table)
    {
        // Place p holds 11 - p points: place 1 has 10, place 10 has 1.
        for (int p = 1; p <= 10; ++p) {
            const THighscoreEntry entry = table.place(p);
            EXPECT_EQ(entry.Name, QByteArray("Noname")) << p;
            EXPECT_EQ(entry.Score, 11 - p);
            EXPECT_EQ(entry.Level, 1);
            EXPECT_EQ(entry.Date, QByteArray("13.10.16"));
        }
    }

    void expectCheater()
    {
        // Exactly one message per load, shown with the information icon.
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Schummler!"));
        EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Der Highscore wurde manipuliert und wird deshalb gelöscht!"));
        EXPECT_EQ(messages.messages()[0].icon, MessageIcon::Information);
    }

    ManualClock clock;
    MessageRecorder messages;
};

} // namespace

TEST(HighscoreEntry, CheckValueIsTheDigestOfTrimmedNameDateScoreAndLevel)
{
    THighscoreEntry entry;
    entry.Name = "Noname";
    entry.Date = "13.10.2016";
    entry.Score = 10;
    entry.Level = 1;
    EXPECT_EQ(EntryHash(entry), QStringLiteral("516E32324BA691D4CC071672471BB055"));
    // Blanks around the name and date and a leading control byte leave the digest unchanged.
    entry.Name = "  Noname \t";
    entry.Date = QByteArray("\x01" "13.10.2016 ");
    EXPECT_EQ(EntryHash(entry), QStringLiteral("516E32324BA691D4CC071672471BB055"));
    // The score is part of the digest, so a negative score gives a different value.
    entry.Score = -5;
    EXPECT_EQ(EntryHash(entry), QStringLiteral("504E60CA79DC9575530B22C697BA9C83"));
}

TEST(HighscoreEntry, EncodesTheFixtureLayout)
{
    THighscoreEntry entry;
    entry.Name = "Anna";
    entry.Score = 98765;
    entry.Date = "01.02.2020";
    entry.Level = 9;
    entry.Hash = "2C9E0DABA6C39F1DC2F19D57A63EA6EE";
    // encode yields exactly the fixture's first slot, byte for byte, and decode reads the second
    // slot back.
    EXPECT_EQ(entry.encode(), fixtureFile().left(83));
    const THighscoreEntry decoded = THighscoreEntry::decode(fixtureFile().mid(83, 83));
    EXPECT_EQ(decoded.Name, QByteArray("Bernd"));
    EXPECT_EQ(decoded.Score, 50000);
    EXPECT_EQ(decoded.Level, 7);
    EXPECT_TRUE(decoded.wellFormed());
}

TEST_F(HighscoreTest, NoFileGivesTenDefaultPlacesQuietly)
{
    Highscore table;
    // A default-constructed table uses the file under the home folder.
    EXPECT_EQ(table.filePath(), dataFile());
    table.LoadHighscore();
    expectDefaults(table);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(dataFile())) << "loading writes nothing";
}

TEST_F(HighscoreTest, FixtureFilePassesItsCheck)
{
    writeDataFile(fixtureFile());
    Highscore table;
    table.LoadHighscore();
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(table.CheckHighscore());
    for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(table.place(p).Name, QByteArray(fixtureRows[p - 1].name));
        EXPECT_EQ(table.place(p).Score, fixtureRows[p - 1].score);
        EXPECT_EQ(table.place(p).Date, QByteArray(fixtureRows[p - 1].date));
        EXPECT_EQ(table.place(p).Level, fixtureRows[p - 1].level);
    }
    // The eleventh slot is read even though it carries no valid hash.
    EXPECT_EQ(table.table().slot(InsertionSlot).Name, QByteArray("Dropped"));
}

TEST_F(HighscoreTest, ChangingAnyFieldOfTheTenPlacesIsCheating)
{
    struct Case {
        const char *what;
        int offset;
    };
    // Each offset lies inside a field: 35 is the date's length byte, so 38 is its third character;
    // 34 is the top byte of the score at 31 .. 34; 60 is inside the hash at 50 .. 82.
    const Case cases[] = {
        {"name of place 1", 1},               {"score of place 2", 83 + 31},
        {"date of place 5", 4 * 83 + 38},     {"level of place 10", 9 * 83 + 46},
        {"hash of place 7", 6 * 83 + 60},     {"name length of place 3", 2 * 83},
        {"high score byte of place 4", 3 * 83 + 34},
    };
    for (const Case &c : cases) {
        QByteArray bytes = fixtureFile();
        // Flipping the lowest bit changes exactly one byte of one field.
        bytes[c.offset] = char(bytes[c.offset] ^ 1);
        writeDataFile(bytes);
        messages.clear();
        Highscore table;
        table.LoadHighscore();
        SCOPED_TRACE(c.what);
        expectCheater();
        // A manipulated file is replaced in memory by the ten defaults.
        expectDefaults(table);
    }
}

TEST_F(HighscoreTest, LengthBytesBeyondTheirFieldsAreCheating)
{
    for (int offset : {0, 35, 50}) {
        QByteArray bytes = fixtureFile();
        // Each length is one more than its field holds: 31 for a name, 11 for a date, 33 for a
        // hash, all in place 1.
        bytes[offset] = char(offset == 35 ? 11 : offset == 50 ? 33 : 31);
        writeDataFile(bytes);
        messages.clear();
        Highscore table;
        table.LoadHighscore();
        expectCheater();
    }
}

TEST_F(HighscoreTest, SlotsElevenAndTwelveAreNotChecked)
{
    QByteArray bytes = fixtureFile();
    // The eleventh slot's name and a byte in the twelfth slot's date are changed, yet no message
    // appears.
    bytes[10 * 83 + 3] = 'X';
    bytes[11 * 83 + 40] = 'Y';
    writeDataFile(bytes);
    Highscore table;
    table.LoadHighscore();
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(table.place(1).Name, QByteArray("Anna"));
    EXPECT_EQ(table.table().bytes().at(11 * 83 + 40), '\0') << "slot 12 of the file is not read";
}

TEST_F(HighscoreTest, ShortOrUnreadableFilesCountAsManipulated)
{
    // 11 slots end at byte 913, so 912 bytes is one byte short of the last slot that is read.
    writeDataFile(fixtureFile().left(912));
    Highscore table;
    table.LoadHighscore();
    expectCheater();
    expectDefaults(table);

    messages.clear();
    writeDataFile(fixtureFile().left(913));
    table.LoadHighscore();
    EXPECT_TRUE(messages.messages().isEmpty()) << "913 bytes hold everything that is read";
    EXPECT_EQ(table.place(1).Name, QByteArray("Anna"));

    messages.clear();
    QFile::remove(dataFile());
    QDir().mkpath(dataFile());  // a folder where the file should be
    // A folder at the file's path counts as manipulation, unlike a pipe or a device.
    table.LoadHighscore();
    expectCheater();
    expectDefaults(table);
}

TEST_F(HighscoreTest, APipeOrDeviceIsReportedAsUnreadableNotAsCheating)
{
    QDir().mkpath(dataFolder());
    // Creates a named pipe at the data file's path.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dataFile()).constData(), 0600), 0);
    // The pipe and the character device both give the same not-a-regular-file message.
    for (const QString &path : {dataFile(), QStringLiteral("/dev/zero")}) {
        messages.clear();
        Highscore table(path);
        table.LoadHighscore();   // returns: a pipe without a writer is never opened
        ASSERT_EQ(messages.messages().size(), 1) << path.toStdString();
        EXPECT_EQ(messages.messages()[0].caption, GetText(2));
        EXPECT_EQ(messages.messages()[0].text,
                  QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden. Die Datei ist keine gewöhnliche Datei.").arg(path));
        expectDefaults(table);
    }
    // Saving replaces the pipe with a real table.
    Highscore table;
    table.LoadHighscore();
    ASSERT_TRUE(table.SaveHighscore());
    EXPECT_TRUE(QFileInfo(dataFile()).isFile());
}

TEST_F(HighscoreTest, SavedTableLoadsBackWithTheSamePlaces)
{
    Highscore table;
    table.LoadHighscore();
    // Trailing blanks and a non-ASCII letter, to test how the name is encoded and checked.
    table.InsertHighscore(QStringLiteral("Jürgen  "), 777, 4);
    ASSERT_TRUE(table.SaveHighscore());
    const QByteArray file = readDataFile();
    ASSERT_EQ(file.size(), 996);
    EXPECT_EQ(file.mid(0, 9), QByteArray("\x08J\xFCrgen  ", 9)) << "Windows-1252, trailing blanks kept";
    // The hash field is a length byte of 32 (0x20) followed by the digest text.
    EXPECT_EQ(file.mid(50, 33), QByteArray("\x20") + EntryHash(table.place(1)).toLatin1());

    // The digest of the trimmed name equals the stored one, so the blanks are kept in the file but
    // ignored by the check.
    THighscoreEntry trimmed = table.place(1);
    trimmed.Name = "J\xFCrgen";
    EXPECT_EQ(EntryHash(trimmed), EntryHash(table.place(1)));

    Highscore again;
    again.LoadHighscore();
    EXPECT_TRUE(messages.messages().isEmpty());
    for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(again.place(p).Name, table.place(p).Name);
        EXPECT_EQ(again.place(p).Score, table.place(p).Score);
    }
    EXPECT_EQ(again.place(1).nameText(), QStringLiteral("Jürgen  "));
}

TEST_F(HighscoreTest, NewResultSortsInBelowItsEqualsAndPushesPlaceTenOut)
{
    writeDataFile(fixtureFile());
    Highscore table;
    table.LoadHighscore();

    // Place 10 holds 10 points, and a tie does not qualify.
    EXPECT_FALSE(table.qualifies(10)) << "equal to place 10";
    EXPECT_TRUE(table.qualifies(11));
    // 50000 ties with places 2 and 3 and sorts in below both, at place 4.
    table.InsertHighscore(QStringLiteral("Zoe"), 50000, 8);
    EXPECT_EQ(table.LastEnteredScore, 50000);
    const char *order[] = {"Anna", "Bernd", "Clara", "Zoe", "Dieter", "Eva", "Frank", "Gitte", "Hans", "Ina"};
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(table.place(p).Name, QByteArray(order[p - 1])) << p;
    EXPECT_EQ(table.table().slot(InsertionSlot).Name, QByteArray("Noname")) << "the old place 10 dropped out";
    // The new entry takes its date from the clock in the German short format.
    EXPECT_EQ(table.place(4).Date, QByteArray("13.10.16"));

    // 41 is one above the 40 points now at place 10, so the new entry takes place 10 and the
    // former place 10 moves into the insertion slot.
    table.InsertHighscore(QStringLiteral("Ulf"), 41, 1);
    EXPECT_EQ(table.place(10).Name, QByteArray("Ulf"));
    EXPECT_EQ(table.table().slot(InsertionSlot).Name, QByteArray("Ina"));
}

TEST_F(HighscoreTest, LongNamesKeepTheirFirstThirtyCharacters)
{
    Highscore table;
    table.LoadHighscore();
    const QString name = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");
    ASSERT_EQ(name.size(), 40);
    table.InsertHighscore(name, 1000, 2);
    EXPECT_EQ(table.place(1).nameText(), name.left(30));
    // The name's length byte holds 30, the field's limit.
    EXPECT_EQ(table.table().bytes().at(0), char(30));
}

TEST_F(HighscoreTest, NegativeScoresCompareSigned)
{
    Highscore table;
    table.LoadHighscore();
    table.InsertHighscore(QStringLiteral("Minus"), -3, 1);
    // Place 10 keeps its single point, because -3 compares below it.
    EXPECT_EQ(table.place(10).Score, 1);
    // The rejected result stays in the insertion slot.
    EXPECT_EQ(table.table().slot(InsertionSlot).Score, -3);
}

TEST_F(HighscoreTest, DeletingRemovesTheFileAndShowsDefaults)
{
    writeDataFile(fixtureFile());
    Highscore table;
    table.LoadHighscore();
    table.InsertHighscore(QStringLiteral("Zoe"), 60000, 8);
    table.DeleteHighscore();
    EXPECT_FALSE(QFile::exists(dataFile()));
    expectDefaults(table);
    // Deleting leaves the last entered score as it was.
    EXPECT_EQ(table.LastEnteredScore, 60000);
    // Defaults saved after a delete load back as defaults, with no message.
    ASSERT_TRUE(table.SaveHighscore());
    Highscore again;
    again.LoadHighscore();
    expectDefaults(again);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(HighscoreTest, FailedSaveIsReportedAndKeepsTheOldFile)
{
    writeDataFile(fixtureFile());
    Highscore table;
    table.LoadHighscore();
    table.InsertHighscore(QStringLiteral("Zoe"), 60000, 8);
    bool saved = true;
    {
        // The limit applies only inside this block, below the 996 bytes a save writes.
        FileSizeLimit limit(500);
        saved = table.SaveHighscore();
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Allgemeiner Fehler"));
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Konnte Highscore nicht speichern!"));
    EXPECT_EQ(messages.messages()[0].icon, MessageIcon::Error);
    // The old file is left byte for byte as it was.
    EXPECT_EQ(readDataFile(), fixtureFile());
}

TEST_F(HighscoreTest, SavingCreatesTheGameFolder)
{
    // The whole Documents folder is removed, so saving has to create both folder levels.
    QDir(QDir::homePath() + QStringLiteral("/Documents")).removeRecursively();
    Highscore table;
    table.LoadHighscore();
    ASSERT_TRUE(table.SaveHighscore());
    EXPECT_EQ(readDataFile().size(), 996);
}

TEST_F(HighscoreTest, DatesThatDoNotFitTheFieldAreWrittenNumerically)
{
    // The C locale's short format ("13 Oct 2016") would lose the year's last digit.
    QLocale::setDefault(QLocale::c());
    Highscore table;
    table.LoadHighscore();
    table.InsertHighscore(QStringLiteral("Ada"), 500, 3);
    EXPECT_EQ(table.place(1).Date, QByteArray("2016-10-13"));
    // Place 2 is a default entry, and its date is written in the same numeric form, exactly the
    // field's 10 bytes.
    EXPECT_EQ(table.place(2).Date, QByteArray("2016-10-13"));
}
