// The end of a game: a result that earns a place is named, entered and shown in the list.
#include "EnterHighscore.h"

#include "Highscore.h"
#include "UnitHigh.h"
#include "UnitName.h"
#include "platform/Clock.h"

bool EnterHighscore(Highscore &table, TformName &formName, TformHigh &formHigh, const UploadResult &result)
{
    if (!table.qualifies(result.score))
        return false;

    // Let the last moves of the game sink in before the dialog covers the board.
    Clock &clock = appClock();
    const std::uint32_t start = clock.tickCount();
    std::uint32_t elapsed = 0;
    while ((elapsed = clock.tickCount() - start) <= std::uint32_t(HighscoreEntryPause))
        clock.waitProcessingEvents(int(HighscoreEntryPause + 1 - elapsed));

    formName.setResult(result);
    const QString name = formName.ShowForEntry();
    table.InsertHighscore(name, result.score, result.level);
    formHigh.ShowModal();
    return true;
}
