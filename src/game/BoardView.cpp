/*
 * Holds a game's board picture and the frame built from it, and passes overlay sequences on to its
 * queue. createPictures must run first to give both images their size. addSequence, AddSequence,
 * deletePersistentTexts and clearSequences all act on m_queue.
 */
#include "BoardView.h"

#include "Game.h"

BoardView::BoardView(Game &game) : m_game(game) {}

void BoardView::createPictures(QSize size)
{
    m_boardBitmap = QImage(size, QImage::Format_RGB32);
    m_boardBitmap.fill(Qt::black);
    // The frame starts as the same black picture; QImage shares the pixels until one of the two is
    // changed.
    m_frame = m_boardBitmap;
}

void BoardView::redrawBoard() {}
void BoardView::showSlideFrame(int, int) {}
void BoardView::showDropInFrame(int) {}
void BoardView::showFallingStone(int, int, std::uint8_t) {}
void BoardView::showBoardPicture() {}
void BoardView::beginBounce(int, int) {}
void BoardView::showBounceFrame(int, int, int) {}
void BoardView::addSequence(const Overlay &overlay) { m_queue.AddSequence(overlay); }
void BoardView::deletePersistentTexts() { m_queue.DeletePersistentTexts(); }
void BoardView::clearSequences() { m_queue.clear(); }
void BoardView::labelGoldBlock(const QList<CellPos> &, int) {}
void BoardView::PaintBox1Paint() {}
void BoardView::ComposeFrame(bool) {}
void BoardView::AddSequence(int kind, int x, int y, int value, const QString &text)
{
    m_queue.AddSequence(kind, x, y, value, text);
}
void BoardView::frameChanged() {}
void BoardView::bannerEnded() {}
void BoardView::ensurePausePicture() {}
