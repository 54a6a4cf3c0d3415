// The game's presentation roles doing nothing (a question answers yes): for tests and benchmarks
// that need a game but not what it shows. A test overrides the calls it looks at.
#pragma once

#include "game/GamePresentation.h"

class NullPresentation : public BoardDrawing,
                         public SoundOutput,
                         public StatusReadout,
                         public GameTimers,
                         public PlayerDialogs {
public:
    // Every role played by this object.
    GamePresentation roles() { return {*this, *this, *this, *this, *this}; }
    // The drawing played by another object (a view that draws for real), the rest by this one.
    GamePresentation rolesDrawingTo(BoardDrawing &drawing) { return {drawing, *this, *this, *this, *this}; }

    void redrawBoard() override {}
    void paint() override {}
    void composeFrame() override {}
    void showSlideFrame(int, int) override {}
    void showDropInFrame(int) override {}
    void showFallingStone(int, int, std::uint8_t) override {}
    void showBoardPicture() override {}
    void beginBounce(int, int) override {}
    void showBounceFrame(int, int, int) override {}
    void addSequence(const Overlay &) override {}
    void deletePersistentTexts() override {}
    void clearSequences() override {}
    void labelGoldBlock(const QList<CellPos> &, int) override {}

    void playSoundEvent(SoundEvent) override {}

    void showScore(int) override {}
    void showColumnsDelivered(int) override {}
    void showColumnsOfLevel(int) override {}
    void showLevel(int) override {}
    void updateDisplays() override {}
    void setPauseChecked(bool) override {}
    void showLargestBlock(const QString &) override {}
    void showFreeColumns(const QString &, const QColor &) override {}

    void setAdvanceTimerEnabled(bool) override {}
    void processPendingEvents() override {}

    bool askYesNo(const QString &, const QString &) override { return true; }
    void enterHighscore(const GameResult &) override {}
    void resetLastEnteredScore() override {}
};
