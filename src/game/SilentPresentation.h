// A presentation that shows nothing and plays nothing: the game runs its rules only (benchmarks,
// fuzzing, tools that play games without a window).
#pragma once

#include "GamePresentation.h"

// Every override of GamePresentation has an empty body, so the game's rules and state changes run
// as usual while every request to draw, animate, play a sound, update a display or open a dialog
// is dropped. Nothing here waits or processes events, so frames and pauses cost no time.
class SilentPresentation : public GamePresentation {
public:
    void redrawBoard() override {}
    void paint() override {}
    void composeFrame() override {}
    void showSlideFrame(int, int) override {}
    void showDropInFrame(int) override {}
    void showFallingStone(int, int, std::uint8_t) override {}
    void showBoardPicture() override {}
    void beginBounce(int, int) override {}
    void showBounceFrame(int, int, int) override {}
    // Overlays are not queued anywhere, so none of them ages or expires, and deletePersistentTexts
    // and clearSequences have nothing to remove.
    void addSequence(const Overlay &) override {}
    void deletePersistentTexts() override {}
    void clearSequences() override {}
    void playSoundEvent(int) override {}
    void showScore(int) override {}
    void showColumnsDelivered(int) override {}
    void showColumnsOfLevel(int) override {}
    void showLevel(int) override {}
    void updateDisplays() override {}
    void setPauseChecked(bool) override {}
    void setAdvanceTimerEnabled(bool) override {}
    void processPendingEvents() override {}
    void showLargestBlock(const QString &) override {}
    void showFreeColumns(const QString &, const QColor &) override {}
    void labelGoldBlock(const QList<CellPos> &, int) override {}
    // A game that ends with a high result enters nothing into any table here, and
    // resetLastEnteredScore changes nothing either.
    void enterHighscore(const GameResult &) override {}
    void resetLastEnteredScore() override {}
};
