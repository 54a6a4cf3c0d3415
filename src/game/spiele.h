// Saved games: the board's stones and the five numbers of the game state in a 356-byte file
// (extension ".ors"), all integers 32-bit little-endian.
#pragma once

#include <QByteArray>
#include <QString>

class Game;

inline constexpr int SavedGameTag = 1;
inline constexpr int SavedGameVersion = 2;
inline constexpr int SavedGameHeaderSize = 36;
inline constexpr int SavedGameSize = 356;  // header and 320 board bytes, row by row

// The file's bytes for the game as it stands.
QByteArray encodeSavedGame(const Game &game);

// Writes the game (the old file is replaced only once the new one is complete). A failure is
// reported in a message box; false then.
bool SaveGame(const Game &game, const QString &fileName);

// Reads a saved game into the game: board, state, columns, level and score. A file of another
// format or version, with a state or stone this game cannot hold, too short or unreadable is
// refused with a message and leaves the game untouched; false then.
bool LoadGame(Game &game, const QString &fileName);

// The save action after its file dialog: only while a game runs.
bool SaveRunningGame(const Game &game, const QString &fileName);
// The open action after its file dialog: asks before replacing a running game, loads, and lets
// the loaded game carry on.
bool OpenSavedGame(Game &game, const QString &fileName);
