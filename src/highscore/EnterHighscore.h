// The end of a game: a result that earns a place is named, entered into the table and shown.
#pragma once

#include "HighscoreUpload.h"

class Highscore;
class TformHigh;
class TformName;

// Milliseconds between the end of the game and the name dialog; the window keeps repainting.
inline constexpr int HighscoreEntryPause = 2000;

// Does nothing unless the score beats place 10. Otherwise waits just over two seconds, asks for
// the name (the dialog can upload `result`), inserts the result and shows the list.
// `result`: score, game kind (2 for DeathMatch, else 1), level reached and columns delivered.
// Returns whether the result was entered.
bool EnterHighscore(Highscore &table, TformName &formName, TformHigh &formHigh, const UploadResult &result);
