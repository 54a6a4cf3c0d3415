// The main window as the game's presentation: drawing goes to the board view, counters to the
// read-outs, sounds to the player, the advance timer and the highscore entry to the window.
#include "UnitMain.h"

#include "MainActions.h"
#include "StatusDisplays.h"
#include "widgets/KVSiebenSeg2.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

void TformMain::redrawBoard() { m_view.redrawBoard(); }
void TformMain::paint() { m_view.paint(); }
void TformMain::composeFrame() { m_view.composeFrame(); }
void TformMain::showSlideFrame(int filledColumn, int step) { m_view.showSlideFrame(filledColumn, step); }
void TformMain::showDropInFrame(int step) { m_view.showDropInFrame(step); }
void TformMain::showFallingStone(int column, int row, std::uint8_t code) { m_view.showFallingStone(column, row, code); }
void TformMain::showBoardPicture() { m_view.showBoardPicture(); }
void TformMain::beginBounce(int column, int row) { m_view.beginBounce(column, row); }
void TformMain::showBounceFrame(int column, int row, int offset) { m_view.showBounceFrame(column, row, offset); }
void TformMain::addSequence(const Overlay &overlay) { m_view.addSequence(overlay); }
void TformMain::deletePersistentTexts() { m_view.deletePersistentTexts(); }
void TformMain::clearSequences() { m_view.clearSequences(); }
void TformMain::labelGoldBlock(const QList<CellPos> &cells, int size) { m_view.labelGoldBlock(cells, size); }

void TformMain::playSoundEvent(int event)
{
    PlaySoundEvent(event);
}

void TformMain::showScore(int score)
{
    m_displays->KVSiebenSeg21->setWert(score);
}

void TformMain::showColumnsDelivered(int columns)
{
    m_displays->KVSiebenSeg22->setWert(columns);
}

void TformMain::showColumnsOfLevel(int columns)
{
    m_displays->KVSiebenSeg23->setWert(columns);
}

void TformMain::showLevel(int level)
{
    m_displays->showLevel(level);
}

void TformMain::updateDisplays()
{
    UpdateDisplays();
}

void TformMain::setPauseChecked(bool checked)
{
    m_actions->aPause->setChecked(checked);
}

void TformMain::setAdvanceTimerEnabled(bool enabled)
{
    if (enabled)
        Timer1->start();  // the interval counts from now
    else
        Timer1->stop();
}

void TformMain::processPendingEvents()
{
    QApplication::processEvents();
}

void TformMain::showLargestBlock(const QString &text)
{
    m_displays->showLargestBlock(text);
}

void TformMain::showFreeColumns(const QString &text, const QColor &colour)
{
    m_displays->showFreeColumns(text, colour);
}

void TformMain::enterHighscore(const GameResult &result)
{
    if (m_dialogs.enterHighscore)
        m_dialogs.enterHighscore(result);
}

void TformMain::resetLastEnteredScore()
{
    m_highscore.LastEnteredScore = 0;
}
