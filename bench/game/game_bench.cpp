// How fast the game model decides: the flood fill of a click, the gold-block read-out that runs
// every 100 ms, and a whole simulated game of many pushes and clicks with instant waits.
#include "game/FloodFill.h"
#include "game/Game.h"
#include "game/GoldBlock.h"
#include "NullPresentation.h"
#include "platform/Clock.h"

#include <benchmark/benchmark.h>

namespace {

void CountWholeBoardGroup(benchmark::State &state)
{
    Board board;
    for (int column = 1; column <= BoardColumns; ++column) {
        for (int row = 1; row <= BoardRows; ++row)
            board.setCode(column, row, StoneGold);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CountGroup(board, 16, 5));
}
BENCHMARK(CountWholeBoardGroup);

// A game showing the idle board of a fixed seed, with instant waits.
struct IdleGame {
    NullPresentation screen;
    ManualClock clock;
    Game game{screen.roles()};
    IdleGame()
    {
        game.seedRandom(42);
        game.setUpIdleBoard();
    }
};

void LargestGoldBlockOfRandomBoard(benchmark::State &state)
{
    IdleGame idle;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindLargestGoldBlock(idle.game.board));
}
BENCHMARK(LargestGoldBlockOfRandomBoard);

void GoldBlockTick(benchmark::State &state)
{
    IdleGame idle;
    for (auto _ : state)
        idle.game.GoldBlockTick();
}
BENCHMARK(GoldBlockTick);

// A level-1 game: every push is followed by clicks on the largest groups until it ends.
void SimulatedGame(benchmark::State &state)
{
    NullPresentation screen;
    ManualClock clock;
    Game game(screen.roles());
    std::uint32_t seed = 1;
    for (auto _ : state) {
        game.seedRandom(seed++);
        game.setUpIdleBoard();
        game.StartGame(false);
        while (game.GameState == gsPlaying) {
            for (int column = 1; column <= BoardColumns; ++column) {
                for (int row = BoardRows; row >= 1; --row) {
                    if (game.board.code(column, row) != StoneEmpty)
                        game.ClickGroup({column, row}, 0, 0);
                }
            }
            game.Timer1Timer();
        }
        benchmark::DoNotOptimize(game.Score);
    }
}
BENCHMARK(SimulatedGame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
