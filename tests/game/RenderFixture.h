// A game whose drawing is real: the drawing calls go to a BoardView as in the main window, the
// other roles do nothing. Every frame the view hands to the paint
// area can be kept for inspection.
#pragma once

#include "GameFixture.h"
#include "game/BoardGeometry.h"
#include "NullPresentation.h"
#include "window/BoardView.h"
#include "window/DrawingPresentation.h"

#include <QImage>
#include <QList>
#include <gtest/gtest.h>

class RenderTest : public ::testing::Test {
protected:
    RenderTest();

    // The board from text rows (see drawBoard), drawn into the board picture and painted.
    void showBoard(const QStringList &rows);
    // Every frame handed to the paint area from now on is kept in `shown`.
    void keepFrames() { keep = true; }

    static constexpr int Width = 979;
    static constexpr int Height = DesignedBoardHeight;

    ManualClock clock;
    MessageRecorder messages;
    NullPresentation screen;
    DrawingPresentation drawing;
    ScriptedRandom scripted;
    Game game{screen.rolesDrawingTo(drawing)};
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
