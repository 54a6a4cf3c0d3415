// Fuzz target: the first 356 bytes are a saved game; when it loads, the rest of the input picks
// a few dozen player and timer actions. Whatever state the game reaches must save and load
// back to the same bytes.
#include "FuzzHarness.h"

#include "game/Game.h"
#include "NullPresentation.h"
#include "game/spiele.h"

namespace {

constexpr int kMaxActions = 48;

void act(Game &game, fuzz::Bytes &input)
{
    const int column = 1 + input.byte() % BoardColumns;
    const int row = 1 + input.byte() % BoardRows;
    switch (input.byte() % 11) {
    case 0: game.ClickGroup({column, row}, column * 20, row * 20); break;
    case 1: game.AdvanceStep(false); break;
    case 2: game.AdvanceStep(true); break;
    case 3: game.KeyPressed(QLatin1Char('w')); break;
    case 4: game.CashInTick(); break;
    case 5: game.EnterNextLevel(); break;
    case 6: game.UseGoldNuggetIcon(game.BonusIcons.LastIconId - input.byte() % 3); break;
    case 7: game.ConvertGroupWithIcon(game.BonusIcons.LastIconId - input.byte() % 3, CellPos{column, row}, 0, 0); break;
    case 8: game.TogglePause(); break;
    case 9: game.GoldBlockTick(); break;
    default:
        if (game.GameState == gsLevelDone)
            game.StartCashIn();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = fuzz::scratchPath("game.ors");
    static const QString again = fuzz::scratchPath("again.ors");
    fuzz::messages().clear();
    fuzz::Bytes input(data, size);
    fuzz::writeFile(path, input.take(SavedGameSize));

    NullPresentation screen;
    Game game(screen.roles());
    game.seedRandom(1);
    if (!LoadGame(game, path))
        return 0;
    game.FinishLoading();
    for (int i = 0; i < kMaxActions && !input.empty(); ++i)
        act(game, input);

    const QByteArray saved = encodeSavedGame(game);
    if (!SaveGame(game, again))
        fuzz::fail("the game cannot be saved");
    Game reloaded(screen.roles());
    if (!LoadGame(reloaded, again))
        fuzz::fail("the game as it stands does not load back");
    if (encodeSavedGame(reloaded) != saved)
        fuzz::fail("the reloaded game differs");
    return 0;
}
