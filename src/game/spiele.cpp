// Saved games: the 356-byte file of board and game state.
#include "spiele.h"

#include "Game.h"
#include "platform/FolderSync.h"
#include "platform/MessageService.h"
#include "platform/RegularFile.h"
#include "services/FileErrorText.h"
#include "services/multilang.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace {

// The nine 32-bit header fields in file order. Each enumerator's value times 4 is the field's byte
// offset, so hfScore (8) fills bytes 32..35 and the 36-byte header ends right after it.
enum HeaderField { hfTag, hfVersion, hfGameState, hfWidth, hfHeight, hfColumnsDelivered, hfColumnsOfLevel, hfLevel, hfScore };

// Reads one little-endian field. The caller must already have checked that bytes holds all 36
// header bytes.
qint32 headerValue(const QByteArray &bytes, HeaderField field)
{
    return qFromLittleEndian<qint32>(bytes.constData() + 4 * field);
}

int boardByteIndex(int column, int row)
{
    // Board bytes follow the header row by row, 1-based. Column 1 of row 1 is byte 36, and column
    // 3 of row 2 is 36 + BoardColumns + 2.
    return SavedGameHeaderSize + (row - 1) * BoardColumns + (column - 1);
}

void refuseIncompatible()
{
    showError(GetText(TextId::OpenGameFailed), GetText(TextId::SavedGameIncompatible));
}

void reportReadFailure(const QString &fileName, const QString &reason)
{
    showError(GetText(TextId::OpenGameFailed), cannotReadFileText(fileName, reason));
}

bool isStoredState(qint32 state)
{
    // Accepts only the states from gsPlaying to gsTimeBonus, so a file cannot restore an idle game
    // or an unknown state number.
    return state >= gsPlaying && state <= gsTimeBonus;
}

} // namespace

QByteArray encodeSavedGame(const Game &game)
{
    // Zero-filled to the full size, so every byte of the file is defined before the fields are
    // written.
    QByteArray bytes(SavedGameSize, '\0');
    const qint32 header[] = {SavedGameTag, SavedGameVersion, game.GameState, BoardColumns, BoardRows,
                             game.ColumnsDelivered, game.ColumnsOfLevel, game.Level, game.Score};
    // The header array follows the HeaderField order, so the field index is also the array index
    // and the offset factor.
    for (int field = hfTag; field <= hfScore; ++field)
        qToLittleEndian<qint32>(header[field], bytes.data() + 4 * field);
    for (int row = 1; row <= BoardRows; ++row) {
        for (int column = 1; column <= BoardColumns; ++column)
            bytes[boardByteIndex(column, row)] = static_cast<char>(game.board.code(column, row));
    }
    return bytes;
}

bool SaveGame(const Game &game, const QString &fileName)
{
    // Unbuffered, so that a short write (a full disk) is seen here and the old file is kept:
    // a buffered QSaveFile may commit a truncated file.
    QSaveFile file(fileName);
    // A failed open, a short write or a failed commit all lead to the same message. An uncommitted
    // QSaveFile discards its temporary file, so the previous saved game stays in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(encodeSavedGame(game)) != SavedGameSize || !file.commit()) {
        showError(GetText(TextId::ErrorCaption), cannotCreateFileText(fileName, createFailureReason(fileName, file)));
        return false;
    }
    syncFolderOf(fileName);
    return true;
}

bool LoadGame(Game &game, const QString &fileName)
{
    if (isSpecialFile(fileName)) {
        reportReadFailure(fileName, GetText(TextId::NotARegularFile));
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        reportReadFailure(fileName, readFailureReason(fileName, file));
        return false;
    }
    // At most SavedGameSize bytes are read, so any trailing bytes in a longer file are ignored.
    const QByteArray bytes = file.read(SavedGameSize);
    // The header is checked before the full length. A file with a foreign header therefore reports
    // incompatibility, and only a truncated file of this format reports a read past its end.
    if (bytes.size() < SavedGameHeaderSize) {
        reportReadFailure(fileName, GetText(TextId::ReadBeyondEnd));
        return false;
    }
    if (headerValue(bytes, hfTag) != SavedGameTag || headerValue(bytes, hfVersion) != SavedGameVersion
        || headerValue(bytes, hfWidth) != BoardColumns || !isStoredState(headerValue(bytes, hfGameState))) {
        refuseIncompatible();
        return false;
    }
    if (bytes.size() < SavedGameSize) {
        reportReadFailure(fileName, GetText(TextId::ReadBeyondEnd));
        return false;
    }
    // Every stone byte is validated before the board is touched, so a refused file leaves the game
    // unchanged.
    for (int i = SavedGameHeaderSize; i < SavedGameSize; ++i) {
        if (static_cast<unsigned char>(bytes[i]) > HighestStoneCode) {
            refuseIncompatible();
            return false;
        }
    }

    // Reached only after all checks pass. Nothing below can fail, so the board and all five
    // numbers are replaced together.
    game.board.ClearBoard();
    for (int row = 1; row <= BoardRows; ++row) {
        for (int column = 1; column <= BoardColumns; ++column)
            game.board.setCode(column, row, static_cast<std::uint8_t>(bytes[boardByteIndex(column, row)]));
    }
    game.GameState = static_cast<TGameState>(headerValue(bytes, hfGameState));
    game.ColumnsDelivered = headerValue(bytes, hfColumnsDelivered);
    game.ColumnsOfLevel = headerValue(bytes, hfColumnsOfLevel);
    game.Level = headerValue(bytes, hfLevel);
    game.Score = headerValue(bytes, hfScore);
    return true;
}

bool SaveRunningGame(const Game &game, const QString &fileName)
{
    // For an idle game this returns false without writing a file or showing a message.
    return game.GameState != gsIdle && SaveGame(game, fileName);
}

bool OpenSavedGame(Game &game, const QString &fileName)
{
    // Declining the confirmation returns false before the file is even opened.
    if (game.GameState != gsIdle && !game.confirm(TextId::ConfirmAbort))
        return false;
    if (!LoadGame(game, fileName))
        return false;
    // Runs only after a successful load; a refused file never reaches FinishLoading.
    game.FinishLoading();
    return true;
}
