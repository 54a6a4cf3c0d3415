// The main window in the game's roles: counters to the read-outs, sounds to the player, the
// advance timer, questions and the highscore entry to the window (drawing goes to the board view).
#include "UnitMain.h"

#include "MainActions.h"
#include "StatusDisplays.h"
#include "platform/MessageService.h"
#include "widgets/KVSiebenSeg2.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

void TformMain::playSoundEvent(SoundEvent event)
{
    PlaySoundEvent(static_cast<int>(event));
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

bool TformMain::askYesNo(const QString &caption, const QString &text)
{
    return ::askYesNo(caption, text);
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
