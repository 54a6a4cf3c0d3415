// What the rules need from the screen, the speakers, the window's timers and the player, as five
// small roles. The main window plays them; tests and benchmarks put in their own. The game calls
// them in the order of its steps and does its own waiting between animation frames on the clock.
#pragma once

#include "Board.h"
#include "Overlay.h"
#include "sound/SoundEvent.h"

#include <QColor>
#include <QList>
#include <QString>

// What the highscore entry gets when a game ends.
struct GameResult {
    int score = 0;
    int level = 1;
    int columnsDelivered = 0;
    int gameKind = 1;  // 1 normal game, 2 DeathMatch
};

// The board picture, the paint area, the blocking animation frames and the overlay queue.
class BoardDrawing {
public:
    virtual ~BoardDrawing() = default;

    virtual void redrawBoard() = 0;    // draw the board picture anew from the game state
    virtual void paint() = 0;          // bring the paint area up to date (pause picture or board with overlays)
    virtual void composeFrame() = 0;   // board picture with the overlays on the paint area, without ageing them

    // Push: the picture of columns 1..filledColumn-1 (still the board before the push) moved step pixels right, step 1..30.
    virtual void showSlideFrame(int filledColumn, int step) = 0;
    // Push: the new board's leftmost strip falling in, step 1..10 (at y = 25·step - 250).
    virtual void showDropInFrame(int step) = 0;
    // Falling stone: its picture at the row; showBoardPicture then copies the board picture over it.
    virtual void showFallingStone(int column, int row, std::uint8_t code) = 0;
    virtual void showBoardPicture() = 0;
    // Bounce of a landed stone: beginBounce shows the board with the strip from the row down cut
    // out; each frame shows the strip moved down by offset pixels.
    virtual void beginBounce(int column, int row) = 0;
    virtual void showBounceFrame(int column, int row, int offset) = 0;

    virtual void addSequence(const Overlay &overlay) = 0;
    virtual void deletePersistentTexts() = 0;
    virtual void clearSequences() = 0;  // a new game drops every queued overlay

    // Writes the size on each stone of the largest gold block, into the board picture.
    virtual void labelGoldBlock(const QList<CellPos> &cells, int size) = 0;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void playSoundEvent(SoundEvent event) = 0;
};

// The counters, the level label, the pause check mark and the gold-block read-out.
class StatusReadout {
public:
    virtual ~StatusReadout() = default;
    virtual void showScore(int score) = 0;
    virtual void showColumnsDelivered(int columns) = 0;
    virtual void showColumnsOfLevel(int columns) = 0;
    virtual void showLevel(int level) = 0;        // the level label: "Stufe" and the number
    virtual void updateDisplays() = 0;            // all counters, the level label and the menu enabling
    virtual void setPauseChecked(bool checked) = 0;
    virtual void showLargestBlock(const QString &text) = 0;
    virtual void showFreeColumns(const QString &text, const QColor &colour) = 0;
};

class GameTimers {
public:
    virtual ~GameTimers() = default;
    // The advance timer (7000 ms); enabling starts its interval anew.
    virtual void setAdvanceTimerEnabled(bool enabled) = 0;
    // Handles the window events already waiting (timers may run inside).
    virtual void processPendingEvents() = 0;
};

// What the game asks of the player: a yes/no question, and the highscore entry at game over and
// abort (returns when its dialogs have closed); a new game forgets the last entered score.
class PlayerDialogs {
public:
    virtual ~PlayerDialogs() = default;
    virtual bool askYesNo(const QString &caption, const QString &text) = 0;
    virtual void enterHighscore(const GameResult &result) = 0;
    virtual void resetLastEnteredScore() = 0;
};

// The five roles a game is played through; one object may play several.
struct GamePresentation {
    BoardDrawing &drawing;
    SoundOutput &sound;
    StatusReadout &status;
    GameTimers &timers;
    PlayerDialogs &dialogs;
};
