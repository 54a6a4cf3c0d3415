// The one game of Orelode: board, counters, state and flags, bonus icons, and every operation of
// its rules and flow. It has no widgets: screen, sound, timers, questions and the highscore entry
// are calls on the roles of its GamePresentation, and waits go through the clock.
#pragma once

#include "Board.h"
#include "BonusIcons.h"
#include "FreeColumnWarnings.h"
#include "GamePresentation.h"
#include "GameRandom.h"
#include "GoldBlock.h"

#include <QChar>
#include <optional>

// The numbers are stored in saved games.
enum TGameState {
    gsPlaying = 1,    // clicks remove groups, the advance timer pushes columns
    gsLevelDone = 2,  // the level banner runs
    gsCashIn = 3,     // empty columns are paid out one by one
    gsWaitClick = 4,  // a click starts the next level
    gsIdle = 5,       // no game
    gsTimeBonus = 6,  // the time bonus was credited; a short wait
};

inline constexpr int AdvanceInterval = 7000;   // ms between two pushes
inline constexpr int StartColumns = 20;        // filled columns at the start of every level
inline constexpr int FirstLevelColumns = 34;   // columns of level 1; each level brings 4 more
inline constexpr int ColumnsPerLevelStep = 4;
inline constexpr int DeathMatchMarker = 888;   // ColumnsOfLevel of a DeathMatch game
inline constexpr int CashInY = 305;            // where the pay-out pop-ups stand

class Game {
public:
    explicit Game(GamePresentation presentation);
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    // --- State (read by the window; the operations below keep it consistent) ---
    Board board;
    int Score = 0;
    int ColumnsDelivered = 2;
    int ColumnsOfLevel = FirstLevelColumns;
    int Level = 1;
    TGameState GameState = gsIdle;
    bool Paused = false;
    bool Busy = false;  // a push is under way: board clicks do nothing
    int BonusBaseline = 0;
    BonusIconList BonusIcons;
    int CashInColumn = 1;
    int SkippedTime = 0;  // ms skipped by early advances in this level
    int TimeBonusTicks = 0;
    FreeColumnWarnings warnings;
    LargestGoldBlock largestGoldBlock;

    // The generator in use: the game's own unless a test installed another (not owned).
    RandomSource &random() { return *m_random; }
    void setRandomSource(RandomSource *source) { m_random = source ? source : &m_ownRandom; }
    void seedRandom(std::uint32_t seed) { m_ownRandom.seed(seed); }
    // The program's start: a seed from the clock's tick counter.
    void seedRandomFromClock();

    bool isDeathMatch() const { return ColumnsOfLevel == DeathMatchMarker; }
    GameResult result() const;

    // --- Board and icons ---
    // The first showing of the window: idle values, no icons, a full decorative board, and the
    // free-column warnings marked as given so that board warns of nothing.
    void setUpIdleBoard();
    void GenerateColumn(int column);
    void StartCashIn();
    // Hands out bonus icons after the score has grown: a conversion icon 200000 points above the
    // baseline, a nugget icon 100000 above it, one of each kind at most.
    void CheckBonus();

    // --- Board moves with their animations ---
    void RemoveGroup(int column, int row);
    void AdvanceColumns();
    void DropStone(int column, std::uint8_t code);
    void DropRandomStone(int column);
    void MaybeDropExtraStone();
    void DropGoldNuggets();

    // --- Player actions ---
    // A press on a stone in a running game: counts the group, scores and removes it. Does
    // nothing unless playing, unpaused and not busy, on a cell that holds a stone.
    void ClickGroup(CellPos cell, int clickX, int clickY);
    // The nugget icon clicked: it goes and gold falls into every second column.
    void UseGoldNuggetIcon(int iconId);
    // The conversion icon released over a red, blue or grey stone: the group turns to gold and
    // the icon goes. False (and nothing changes) over gold, an empty cell or outside the grid.
    bool ConvertGroupWithIcon(int iconId, std::optional<CellPos> cell, int textX, int textY);

    // --- Flow ---
    // New game (F2) or DeathMatch (F3). Asks first while a game runs; false when declined.
    bool StartGame(bool deathMatch);
    // The advance timer's tick (early = false) and the early advance (early = true).
    void AdvanceStep(bool early);
    void Timer1Timer() { AdvanceStep(false); }
    // A typed character: W or w advances early in any state but idle.
    void KeyPressed(QChar key);
    // The cash-in timer's tick (every 300 ms): pay-out and time bonus.
    void CashInTick();
    // A click in gsWaitClick (unpaused, not busy) starts the next level.
    void EnterNextLevel();
    // Abort (menu): asks; true when the game was ended.
    bool AbortGame();
    void setPaused(bool paused);
    void TogglePause() { setPaused(!Paused); }
    // Closing the window: true when it may close (idle, or the running game may be thrown away).
    bool CanClose();
    // Asks the player the yes/no question of the text id, under the caption "Frage".
    bool confirm(int textId);

    // --- Saved games (see spiele.h) ---
    // After a saved game's board and counters were taken over: no icons, the bonus bar starts
    // at the loaded score, old overlays go, and a game saved during the level end carries on
    // with its banner, its pay-out or its request for a click.
    void FinishLoading();

    // --- Read-out ---
    // The gold-block timer's tick (every 100 ms, in every state).
    void GoldBlockTick();

private:
    void wait(int milliseconds);
    void announce(OverlayKind kind, const QString &text, int offset);
    // The two lasting lines that ask for a click to enter the next level.
    void askForClickToNextLevel();
    void endGame();
    void startLevelBoard();

    GamePresentation m_presentation;
    GameRandom m_ownRandom;
    RandomSource *m_random = &m_ownRandom;
};
