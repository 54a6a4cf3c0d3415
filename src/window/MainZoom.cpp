// The main window's zoom choice: the check mark of the stored level and the restart for a new one.
#include "UnitMain.h"

#include "MainActions.h"
#include "WindowZoom.h"
#include "game/spiele.h"
#include "services/multilang.h"

#include <QAction>

void TformMain::showZoomChoice()
{
    const int stored = storedZoom().value_or(100);
    for (QAction *level : m_actions->zoomActions)
        level->setChecked(level->data().toInt() == stored);
}

void TformMain::aZoomExecute(int percent)
{
    // Stored first: a player who keeps the running game gets the new size at the next start.
    (void)storeZoom(percent);
    showZoomChoice();
    if (percent == m_zoomInEffect)
        return;
    if (m_game.GameState != gsIdle && !askYesNo(GetText(TextId::QuestionCaption), GetText(TextId::ConfirmZoomRestart)))
        return;
    // The player has answered for the running game: closing asks no second time.
    m_closingForRestart = true;
    if (close())
        emit restartRequested();
    else
        m_closingForRestart = false;
}
