// Everything the rules need from the screen, the speakers and the window's timers. The main
// window implements it; tests record the calls. The game calls it in the order of its steps and
// does its own waiting between animation frames on the clock (appClock().sleep).
#pragma once

#include "Board.h"

#include <QColor>
#include <QList>
#include <QString>

// The kinds of overlay in the window's animation queue.
enum class OverlayKind {
    PointsPopup = 1,     // Value at (X, Y)
    LandingFlash = 2,    // X = column, Y = row of a stone that landed
    LevelBanner = 3,     // "level complete"; when it has run out the window calls Game::StartCashIn
    PersistentText = 4,  // Text, Y = vertical offset from the centre; stays until deleted
    Announcement = 5,    // Text, Y = vertical offset from the centre
    GoldText = 6,        // Text at (X, Y)
};

struct Overlay {
    OverlayKind kind = OverlayKind::PointsPopup;
    int x = 0;
    int y = 0;
    int value = 0;
    QString text;
};

// The sound events by number; the window maps each to its wave file.
enum SoundEvent {
    sePush = 1,           // a column is pushed in
    seGroupClick = 2,     // a group of two or more is clicked
    seCash = 3,           // gold points credited, a cash-in column, a conversion
    seStone = 4,          // an extra stone or nugget falls; a bonus threshold passed
    seLevelComplete = 5,
    seGameOver = 6,       // game over or abort
    seLaugh = 7,          // a click that hits nothing (raised by the window)
    seHighscore = 8,      // the name entry opens (raised by the highscore dialogs)
    seWarnOneFree = 9,
    seWarnNoneFree = 10,
    seLastColumn = 11,
};

// What the highscore entry gets when a game ends.
struct GameResult {
    int score = 0;
    int level = 1;
    int columnsDelivered = 0;
    int gameKind = 1;  // 1 normal game, 2 DeathMatch
};

class GamePresentation {
public:
    virtual ~GamePresentation() = default;

    // The board picture and the paint area.
    virtual void redrawBoard() = 0;    // draw the board picture anew from the game state
    virtual void paint() = 0;          // bring the paint area up to date (pause picture or board with overlays)
    virtual void composeFrame() = 0;   // board picture with the overlays on the paint area, without ageing them

    // Blocking animation frames, drawn straight onto the paint area.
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

    // The overlay queue.
    virtual void addSequence(const Overlay &overlay) = 0;
    virtual void deletePersistentTexts() = 0;
    virtual void clearSequences() = 0;  // a new game drops every queued overlay

    virtual void playSoundEvent(int event) = 0;

    // Counters and menu state.
    virtual void showScore(int score) = 0;
    virtual void showColumnsDelivered(int columns) = 0;
    virtual void showColumnsOfLevel(int columns) = 0;
    virtual void showLevel(int level) = 0;        // the level label: "Stufe" and the number
    virtual void updateDisplays() = 0;            // all counters, the level label and the menu enabling
    virtual void setPauseChecked(bool checked) = 0;

    // The advance timer (7000 ms); enabling starts its interval anew.
    virtual void setAdvanceTimerEnabled(bool enabled) = 0;
    // Handles the window events already waiting (timers may run inside).
    virtual void processPendingEvents() = 0;

    // The gold-block read-out.
    virtual void showLargestBlock(const QString &text) = 0;
    virtual void showFreeColumns(const QString &text, const QColor &colour) = 0;
    // Writes the size on each stone of the largest gold block, into the board picture.
    virtual void labelGoldBlock(const QList<CellPos> &cells, int size) = 0;

    // The highscore hand-over: the entry at game over and abort (returns when its dialogs have
    // closed), and forgetting the last entered score when a new game starts.
    virtual void enterHighscore(const GameResult &result) = 0;
    virtual void resetLastEnteredScore() = 0;
};
