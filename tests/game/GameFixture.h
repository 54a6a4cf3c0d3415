// What the game tests share: a game on a recording presentation with a manual clock, recorded
// message boxes, a scripted random source, boards drawn as text, and the window's timers
// simulated on the manual clock.
#pragma once

#include "RecordingPresentation.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/MessageRecorder.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>

// Readable strings in failure messages.
void PrintTo(const QString &text, std::ostream *out);

// Hands out queued values, then the fallback; records each range asked for.
class ScriptedRandom : public RandomSource {
public:
    QList<int> queued;
    int fallback = 0;
    QList<int> ranges;

    int Random(int n) override;
};

// Rows top (1) to bottom (10), one character per column from column 1: '.' empty, 'G' gold,
// 'R' red, 'B' blue, 'X' grey; columns beyond a row's text stay empty.
void drawBoard(Board &board, const QStringList &rows);
// The same picture of the board (columns 1..32).
QStringList boardPicture(const Board &board);
void fillColumn(Board &board, int column, std::uint8_t code);
void fillAllColumns(Board &board, std::uint8_t code);

class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // A running game of level 1 on the given board, without the start-up calls recorded.
    void startPlaying(const QStringList &rows = {});

    ManualClock clock;
    MessageRecorder messages;
    RecordingPresentation screen;
    ScriptedRandom scripted;
    Game game{screen.roles()};
};

// The main window's three game timers on the manual clock: the advance timer (7000 ms, restarted
// whenever the game enables it), the cash-in timer (300 ms, always running) and the level
// banner, which hands over to the pay-out 80 ticks of 30 ms after it was queued.
class TimerSimulation {
public:
    TimerSimulation(Game &game, RecordingPresentation &screen, ManualClock &clock);
    ~TimerSimulation();
    // Lets the timers fire for the given time.
    void runFor(int milliseconds);
    // Runs until the condition holds (checked after every timer event); false after the limit.
    bool runUntil(const std::function<bool()> &condition, int limitMilliseconds);
    int advanceTicks = 0;

private:
    void observe(const QString &call);
    bool fireNext(std::uint32_t end);

    Game &m_game;
    RecordingPresentation &m_screen;
    ManualClock &m_clock;
    bool m_advanceEnabled = true;
    std::uint32_t m_nextAdvance = 0;
    std::uint32_t m_nextCashIn = 0;
    std::optional<std::uint32_t> m_bannerEnd;
};
