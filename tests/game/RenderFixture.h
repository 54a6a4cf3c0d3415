// A game whose presentation draws for real: the drawing calls go to a BoardView as in the main
// window, the other calls do nothing. Every frame the view hands to the paint
// area can be kept for inspection.
#pragma once

#include "GameFixture.h"
#include "window/BoardView.h"
#include "window/DrawingPresentation.h"

#include <QImage>
#include <QList>
#include <gtest/gtest.h>

class ViewPresentation : public DrawingPresentation {
public:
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
    void enterHighscore(const GameResult &) override {}
    void resetLastEnteredScore() override {}
};

class RenderTest : public ::testing::Test {
protected:
    RenderTest();

    // The board from text rows (see drawBoard), drawn into the board picture and painted.
    void showBoard(const QStringList &rows);
    // Every frame handed to the paint area from now on is kept in `shown`.
    void keepFrames() { keep = true; }

    static constexpr int Width = 979;
    static constexpr int Height = BoardView::DesignedHeight;

    ManualClock clock;
    MessageRecorder messages;
    ViewPresentation screen;
    ScriptedRandom scripted;
    Game game{screen};
    BoardView view{game};
    int repaints = 0;
    bool keep = false;
    QList<QImage> shown;
};

// The 30 x 33 picture block of a stone code, as DrawStone copies it.
QImage stoneBlock(std::uint8_t code);
// The part of an image that a stone of cell (column, row) covers, moved down by dy pixels.
QImage cellArea(const QImage &image, int column, int row, int dy = 0);
// True when every pixel in the rectangle is black.
bool allBlack(const QImage &image, const QRect &area);
// Writes the image as PNG into $RENDER_SNAPSHOT_DIR when that is set (for looking at frames).
void saveSnapshot(const QImage &image, const QString &name);
