// Saved games against bytes written here: the 356-byte layout, loading it back, and every way a
// file can be refused without touching the running game.
#include "GameFixture.h"

#include "FileSizeLimit.h"
#include "TestEnvironment.h"
#include "game/BoardMoves.h"
#include "game/spiele.h"
#include "services/multilang.h"

#include <QFile>
#include <QtEndian>
#include <sys/stat.h>

namespace {

// Writes a little-endian 32-bit value at `offset`; offset + 4 must lie within `bytes`.
void putInt(QByteArray &bytes, int offset, qint32 value)
{
    qToLittleEndian<qint32>(value, bytes.data() + offset);
}

// A saved game in level 3 with 12345 points, playing, 27 of 42 columns; the board holds one
// stone of each kind in row 10 (columns 1..4) and gold at column 32, row 1.
QByteArray fixture()
{
    // 356 bytes: a 36-byte header of nine 32-bit values, then 32 × 10 one-byte board cells.
    QByteArray bytes(356, '\0');
    // In order at offsets 0 to 32: tag, version, state, width, height, delivered columns, columns
    // of the level, level, score; the later tests patch tag at 0, version 4, state 8, width 12,
    // height 16.
    const qint32 header[] = {1, 2, 1, 32, 10, 27, 42, 3, 12345};
    for (int i = 0; i < 9; ++i)
        putInt(bytes, 4 * i, header[i]);
    // Cells are stored row by row at 36 + 32 × (row − 1) + (column − 1); row 10 starts at 36 +
    // 288, and the four codes here match what WritesTheFixtureBytes sets and LoadsTheFixture reads
    // back as "GRBX".
    bytes[36 + 9 * 32 + 0] = 1;
    bytes[36 + 9 * 32 + 1] = 2;
    bytes[36 + 9 * 32 + 2] = 3;
    bytes[36 + 9 * 32 + 3] = 4;
    // Column 32, row 1: 36 + 0 × 32 + 31.
    bytes[36 + 31] = 1;
    return bytes;
}

// EXPECT rather than ASSERT because gtest's ASSERT needs a void function; the QFile closes at
// return, so the bytes are on disk before the path is used.
QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = makeTestFolder(QStringLiteral("games")) + QLatin1Char('/') + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

// Each test starts from the idle board with the recorded screen calls cleared, so checks see only
// that test's calls.
class SavedGame : public GameTest {
protected:
    void SetUp() override
    {
        game.setUpIdleBoard();
        screen.clear();
    }
};

TEST_F(SavedGame, WritesTheFixtureBytes)
{
    startPlaying();
    game.Level = 3;
    game.Score = 12345;
    game.ColumnsDelivered = 27;
    game.ColumnsOfLevel = 42;
    game.board.setCode(1, 10, StoneGold);
    game.board.setCode(2, 10, StoneRed);
    game.board.setCode(3, 10, StoneBlue);
    game.board.setCode(4, 10, StoneGrey);
    game.board.setCode(32, 1, StoneGold);
    game.board.setCode(OverflowColumn, 1, StoneRed);  // never stored
    // Exact equality also shows that cells left unset encode as zero bytes and the overflow column
    // adds nothing.
    EXPECT_EQ(encodeSavedGame(game), fixture());

    const QString path = makeTestFolder(QStringLiteral("save")) + QStringLiteral("/game.ors");
    // Writing through the file gives the same bytes as encodeSavedGame.
    ASSERT_TRUE(SaveRunningGame(game, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), fixture());
}

TEST_F(SavedGame, LoadsTheFixtureAndCarriesOn)
{
    // An icon present beforehand, so the load is seen to clear the bonus icons.
    game.BonusIcons.AddBonusIcon(BonusIconKind::GoldNuggets);
    const QString path = writeFile(QStringLiteral("fixture.ors"), fixture());
    ASSERT_TRUE(OpenSavedGame(game, path));
    EXPECT_TRUE(screen.questions.isEmpty()) << "no question while idle";
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(game.GameState, gsPlaying);
    EXPECT_EQ(game.Level, 3);
    EXPECT_EQ(game.Score, 12345);
    EXPECT_EQ(game.ColumnsDelivered, 27);
    EXPECT_EQ(game.ColumnsOfLevel, 42);
    // Row 10 reads the four stones then an empty cell; row 1 ends with the gold at column 32.
    EXPECT_EQ(boardPicture(game.board)[9].left(5), QStringLiteral("GRBX."));
    EXPECT_EQ(boardPicture(game.board)[0].right(1), QStringLiteral("G"));
    EXPECT_TRUE(game.board.ColumnEmpty(OverflowColumn));
    EXPECT_TRUE(game.BonusIcons.icons().isEmpty());
    EXPECT_EQ(game.BonusBaseline, 12345) << "the bonus bar starts empty";
    // The exact order of screen calls after a load.
    EXPECT_EQ(screen.calls, (QStringList{"clear overlays", "redraw", "paint", "displays"}));
}

TEST_F(SavedGame, RoundTripKeepsEverythingSaved)
{
    startPlaying();
    // A fixed seed makes the 25 generated columns the same on every run.
    GameRandom random(99);
    for (int column = 1; column <= 25; ++column)
        GenerateColumn(game.board, column, random);
    game.GameState = gsWaitClick;
    game.Level = 7;
    game.Score = 987654;
    game.ColumnsDelivered = 46;
    game.ColumnsOfLevel = 58;
    const QStringList picture = boardPicture(game.board);
    const QString path = makeTestFolder(QStringLiteral("trip")) + QStringLiteral("/trip.ors");
    ASSERT_TRUE(SaveGame(game, path));

    // Resetting to idle before the load means everything checked below came from the file.
    game.setUpIdleBoard();
    ASSERT_TRUE(LoadGame(game, path));
    EXPECT_EQ(boardPicture(game.board), picture);
    EXPECT_EQ(game.GameState, gsWaitClick);
    EXPECT_EQ(game.Level, 7);
    EXPECT_EQ(game.Score, 987654);
    EXPECT_EQ(game.ColumnsDelivered, 46);
    EXPECT_EQ(game.ColumnsOfLevel, 58);
}

TEST_F(SavedGame, RefusesFilesItCannotPlayAndKeepsTheGame)
{
    struct Case {
        const char *what;
        int offset;
        qint32 value;
        bool incompatible;  // text 90 rather than a read error
    };
    // All six patch one header field of an otherwise valid fixture; the height field is not among
    // them, see HeightIsIgnored.
    const Case cases[] = {
        {"tag", 0, 2, true},         {"version", 4, 1, true},     {"width", 12, 31, true},
        {"state 0", 8, 0, true},     {"state 7", 8, 7, true},     {"state -1", 8, -1, true},
    };
    for (const Case &c : cases) {
        QByteArray bytes = fixture();
        putInt(bytes, c.offset, c.value);
        // The board is reset each time so `before` is the state a refused load must leave.
        game.setUpIdleBoard();
        const QStringList before = boardPicture(game.board);
        messages.clear();
        EXPECT_FALSE(LoadGame(game, writeFile(QStringLiteral("bad.ors"), bytes))) << c.what;
        EXPECT_EQ(boardPicture(game.board), before) << c.what;
        EXPECT_EQ(game.GameState, gsIdle) << c.what;
        ASSERT_EQ(messages.messages().size(), 1) << c.what;
        // Every refusal gets the same caption, incompatibility text and error icon.
        EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Spiel laden fehlgeschlagen"));
        EXPECT_EQ(messages.messages()[0].text,
                  QStringLiteral("Das gespeicherte Spiel ist nicht mit der laufenden Version von Orelode kompatibel."));
        EXPECT_EQ(messages.messages()[0].icon, MessageIcon::Error);
    }
}

TEST_F(SavedGame, RefusesStoneCodesOutsideTheBoard)
{
    // Codes 5, 12 and 255 at board offset 100, which is row 4, column 5, are refused like a bad
    // header.
    for (char code : {char(5), char(12), char(255)}) {
        QByteArray bytes = fixture();
        bytes[36 + 100] = code;
        messages.clear();
        EXPECT_FALSE(LoadGame(game, writeFile(QStringLiteral("codes.ors"), bytes)));
        EXPECT_EQ(game.GameState, gsIdle);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text.left(30), QStringLiteral("Das gespeicherte Spiel ist nic"));
    }
}

TEST_F(SavedGame, HeightIsIgnored)
{
    QByteArray bytes = fixture();
    // Height at offset 16 set to 9; the load still succeeds with the saved score.
    putInt(bytes, 16, 9);
    EXPECT_TRUE(LoadGame(game, writeFile(QStringLiteral("height.ors"), bytes)));
    EXPECT_EQ(game.Score, 12345);
}

TEST_F(SavedGame, ShortOrMissingFilesAreReportedAndChangeNothing)
{
    // Twenty bytes end inside the header, 355 one byte short of the board, and the third path does
    // not exist.
    const QString paths[] = {
        writeFile(QStringLiteral("header.ors"), fixture().left(20)),
        writeFile(QStringLiteral("board.ors"), fixture().left(355)),
        testHome() + QStringLiteral("/missing.ors"),
    };
    for (const QString &path : paths) {
        game.setUpIdleBoard();
        const QStringList before = boardPicture(game.board);
        messages.clear();
        EXPECT_FALSE(OpenSavedGame(game, path)) << path.toStdString();
        EXPECT_EQ(boardPicture(game.board), before);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].icon, MessageIcon::Error);
        // The message must name the path that failed.
        EXPECT_TRUE(messages.messages()[0].text.contains(path)) << messages.messages()[0].text.toStdString();
    }
}

TEST_F(SavedGame, PipesAndDevicesAreRefusedWithoutBlocking)
{
    const QString fifo = makeTestFolder(QStringLiteral("special-games")) + QStringLiteral("/pipe.ors");
    // A named pipe: opening it for reading would wait for a writer, so it must be refused before
    // any read; /dev/zero never ends and /dev/null is a device.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {fifo, QStringLiteral("/dev/zero"), QStringLiteral("/dev/null")}) {
        game.setUpIdleBoard();
        const QStringList before = boardPicture(game.board);
        messages.clear();
        EXPECT_FALSE(OpenSavedGame(game, path)) << path.toStdString();
        EXPECT_EQ(boardPicture(game.board), before);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text,
                  QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden. Die Datei ist keine gewöhnliche Datei.").arg(path));
    }
}

TEST_F(SavedGame, FileErrorsSpeakTheGamesLanguage)
{
    const QString folder = makeTestFolder(QStringLiteral("errors"));
    // The QFile closes when the lambda returns, so the short file is complete before it is opened.
    const auto shortFile = [&folder](const QString &name, int size) {
        QFile file(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fixture().left(size));
        return file.fileName();
    };
    // Each case pairs a path with the reason expected in German and in English; the folder itself
    // is one of the paths.
    const struct {
        QString path;
        const char16_t *german, *english;
    } cases[] = {
        {shortFile(QStringLiteral("header.ors"), 20), u"Lesen über das Dateiende hinaus.", u"Read beyond end of file."},
        {shortFile(QStringLiteral("board.ors"), 355), u"Lesen über das Dateiende hinaus.", u"Read beyond end of file."},
        {folder + QStringLiteral("/missing.ors"), u"Die Datei existiert nicht.", u"The file does not exist."},
        {folder, u"Das ist ein Ordner, keine Datei.", u"This is a folder, not a file."},
    };
    for (const auto &c : cases) {
        for (int language : {1, 2}) {
            Language = language;
            messages.clear();
            EXPECT_FALSE(OpenSavedGame(game, c.path));
            ASSERT_EQ(messages.boxes().size(), 1);
            // boxes() records a message as "caption|text"; language 1 expects German, language 2
            // English.
            const QString expected = language == 1
                ? QStringLiteral("Spiel laden fehlgeschlagen|Die Datei \"%1\" kann nicht gelesen werden. %2").arg(c.path, QString::fromUtf16(c.german))
                : QStringLiteral("Open game failed|Cannot read file \"%1\". %2").arg(c.path, QString::fromUtf16(c.english));
            EXPECT_EQ(messages.boxes()[0], expected);
        }
    }

    // A running game is started before saving, so only the missing folder makes the saves fail.
    startPlaying();
    const QString nowhere = folder + QStringLiteral("/no such folder/game.ors");
    for (int language : {1, 2}) {
        Language = language;
        messages.clear();
        EXPECT_FALSE(SaveGame(game, nowhere));
        EXPECT_EQ(messages.boxes(), QStringList{language == 1
            ? QStringLiteral("Allgemeiner Fehler|Die Datei \"%1\" kann nicht angelegt werden. Der Ordner existiert nicht.").arg(nowhere)
            : QStringLiteral("Common error|Cannot create file \"%1\". The folder does not exist.").arg(nowhere)});
    }
}

TEST_F(SavedGame, LoadingDuringAGameAsksFirst)
{
    startPlaying({"RRR"});
    const QString path = writeFile(QStringLiteral("ask.ors"), fixture());
    // The first question is answered no, the second yes.
    screen.answers << false << true;
    EXPECT_FALSE(OpenSavedGame(game, path));
    // The refused load leaves the running board as it was.
    EXPECT_EQ(game.board.code(1, 1), StoneRed);
    ASSERT_EQ(screen.questions.size(), 1);
    // Only the first open is checked for its question.
    EXPECT_EQ(screen.questions[0].text, QStringLiteral("Möchten Sie das laufende Spiel wirklich abbrechen?"));
    EXPECT_TRUE(OpenSavedGame(game, path));
    EXPECT_EQ(game.Score, 12345);
}

TEST_F(SavedGame, GameSavedDuringTheLevelEndCarriesOnAfterLoading)
{
    QByteArray bytes = fixture();
    putInt(bytes, 8, gsLevelDone);
    ASSERT_TRUE(OpenSavedGame(game, writeFile(QStringLiteral("banner.ors"), bytes)));
    // A game saved at the level end shows the level banner again after loading.
    EXPECT_EQ(screen.overlaysOfKind(OverlayKind::LevelBanner).size(), 1) << "the banner hands over to the pay-out";

    // Set to 33 before loading gsCashIn, so the reset to 1 is seen to come from the load.
    game.CashInColumn = 33;
    putInt(bytes, 8, gsCashIn);
    ASSERT_TRUE(OpenSavedGame(game, writeFile(QStringLiteral("cashin.ors"), bytes)));
    EXPECT_EQ(game.CashInColumn, 1);

    // Cleared so the count below sees only overlays from the gsWaitClick load.
    screen.clear();
    putInt(bytes, 8, gsWaitClick);
    ASSERT_TRUE(OpenSavedGame(game, writeFile(QStringLiteral("wait.ors"), bytes)));
    EXPECT_EQ(screen.overlaysOfKind(OverlayKind::PersistentText).size(), 2);
}

TEST_F(SavedGame, SavingOnlyWhileAGameRuns)
{
    const QString folder = makeTestFolder(QStringLiteral("idle"));
    // While idle nothing is saved: no file is created and no message shown.
    EXPECT_FALSE(SaveRunningGame(game, folder + QStringLiteral("/idle.ors")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/idle.ors")));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SavedGame, FailedSaveIsReported)
{
    startPlaying();
    const QString target = testHome() + QStringLiteral("/no such folder/game.ors");
    EXPECT_FALSE(SaveGame(game, target));
    ASSERT_EQ(messages.messages().size(), 1);
    // A save into a missing folder is reported under the general error caption, with the path in
    // the text.
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Allgemeiner Fehler"));
    EXPECT_TRUE(messages.messages()[0].text.contains(target));
}

TEST_F(SavedGame, FailedSaveKeepsTheOldFile)
{
    startPlaying();
    const QString target = makeTestFolder(QStringLiteral("full")) + QStringLiteral("/old.ors");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("keep me");
    }
    bool saved = true;
    {
        // Writes stop at 100 of the 356 bytes while `limit` exists.
        FileSizeLimit limit(100);  // the write stops a third of the way, as on a full disk
        saved = SaveGame(game, target);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(messages.messages().size(), 1);
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The earlier contents must survive a save that failed part-way.
    EXPECT_EQ(old.readAll(), QByteArray("keep me"));
}
