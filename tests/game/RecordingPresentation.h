// A presentation that records every call of the game as one line of text (and the overlays,
// sounds and highscore hand-overs as values), so tests can check what the player would see and
// hear, and in which order.
#pragma once

#include "NullPresentation.h"

#include <QStringList>
#include <functional>

class RecordingPresentation : public NullPresentation {
public:
    QStringList calls;
    QList<Overlay> overlays;
    QList<SoundEvent> sounds;
    QList<GameResult> highscoreEntries;
    struct Question {
        QString caption;
        QString text;
    };
    QList<Question> questions;
    QList<bool> answers;
    bool advanceTimerEnabled = true;
    int clearedOverlays = 0;

    // Runs inside processPendingEvents, standing in for events that arrive during a push.
    std::function<void()> onProcessEvents;
    // Sees every call as it is recorded (the timer simulation follows the game through it).
    std::function<void(const QString &)> observer;
    // Runs at every redraw of the board picture (a test may look at the board then).
    std::function<void()> onRedraw;
    // Runs after an overlay was recorded (a test may let the level banner run out).
    std::function<void(const Overlay &)> onOverlay;

    void clear();
    int count(const QString &call) const { return int(calls.count(call)); }
    // The calls that start with the prefix, in order.
    QStringList callsStartingWith(const QString &prefix) const;
    QList<Overlay> overlaysOfKind(OverlayKind kind) const;

    void redrawBoard() override
    {
        record(QStringLiteral("redraw"));
        if (onRedraw)
            onRedraw();
    }
    void paint() override { record(QStringLiteral("paint")); }
    void composeFrame() override { record(QStringLiteral("compose")); }
    void showSlideFrame(int filledColumn, int step) override;
    void showDropInFrame(int step) override;
    void showFallingStone(int column, int row, std::uint8_t code) override;
    void showBoardPicture() override { record(QStringLiteral("board picture")); }
    void beginBounce(int column, int row) override;
    void showBounceFrame(int column, int row, int offset) override;
    void addSequence(const Overlay &overlay) override;
    void deletePersistentTexts() override;
    void clearSequences() override;
    void playSoundEvent(SoundEvent event) override;
    void showScore(int score) override { record(QStringLiteral("score %1").arg(score)); }
    void showColumnsDelivered(int columns) override { record(QStringLiteral("delivered %1").arg(columns)); }
    void showColumnsOfLevel(int columns) override { record(QStringLiteral("of level %1").arg(columns)); }
    void showLevel(int level) override { record(QStringLiteral("level %1").arg(level)); }
    void updateDisplays() override { record(QStringLiteral("displays")); }
    void setPauseChecked(bool checked) override { record(QStringLiteral("pause mark %1").arg(checked)); }
    void setAdvanceTimerEnabled(bool enabled) override;
    void processPendingEvents() override;
    void showLargestBlock(const QString &text) override { record(QStringLiteral("block ") + text); }
    void showFreeColumns(const QString &text, const QColor &colour) override;
    void labelGoldBlock(const QList<CellPos> &cells, int size) override;
    void enterHighscore(const GameResult &result) override;
    void resetLastEnteredScore() override { record(QStringLiteral("reset last entered score")); }
    // Kept in `questions` (not in `calls`) and answered from `answers`; yes when none is left.
    bool askYesNo(const QString &caption, const QString &text) override;

    QList<CellPos> labelledCells;
    QColor freeColumnsColour;

private:
    void record(const QString &call)
    {
        calls << call;
        if (observer)
            observer(call);
    }
};
