// The game's drawing role played by a BoardView, one call to one: what the main window and the
// drawing tests use. The view is set after construction because it needs the game, which needs
// this drawing.
#pragma once

#include "BoardView.h"
#include "game/GamePresentation.h"

class DrawingPresentation : public BoardDrawing {
public:
    void setBoardView(BoardView *view) { m_view = view; }
    BoardView *boardView() const { return m_view; }

    void redrawBoard() override { m_view->redrawBoard(); }
    void paint() override { m_view->paint(); }
    void composeFrame() override { m_view->composeFrame(); }
    void showSlideFrame(int filledColumn, int step) override { m_view->showSlideFrame(filledColumn, step); }
    void showDropInFrame(int step) override { m_view->showDropInFrame(step); }
    void showFallingStone(int column, int row, std::uint8_t code) override { m_view->showFallingStone(column, row, code); }
    void showBoardPicture() override { m_view->showBoardPicture(); }
    void beginBounce(int column, int row) override { m_view->beginBounce(column, row); }
    void showBounceFrame(int column, int row, int offset) override { m_view->showBounceFrame(column, row, offset); }
    void addSequence(const Overlay &overlay) override { m_view->addSequence(overlay); }
    void deletePersistentTexts() override { m_view->deletePersistentTexts(); }
    void clearSequences() override { m_view->clearSequences(); }
    void labelGoldBlock(const QList<CellPos> &cells, int size) override { m_view->labelGoldBlock(cells, size); }

private:
    BoardView *m_view = nullptr;
};
