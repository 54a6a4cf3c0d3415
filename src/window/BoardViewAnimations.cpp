// The frames of the blocking board animations: the push slide, the new column dropping in, a
// falling stone and the bounce of the column under it. Each goes straight to the paint area; the
// game waits between them. The next compose brings the overlays back.
#include "BoardView.h"

#include "game/BoardGeometry.h"
#include "BoardPicture.h"

#include <QPainter>

void BoardView::showSlideFrame(int filledColumn, int step)
{
    if (!hasPictures())
        return;
    // The board picture still holds the board before the push. When column 1 was the empty one
    // nothing moves (an empty source would mean the whole picture to the painter).
    const int height = m_size.height() - 35;
    if (filledColumn > 1) {
        QPainter painter(&m_frame);
        painter.drawImage(QPoint(9 + step, 0), m_boardBitmap,
                          inPicturePixels(QRect(9, 0, ColumnPitch * (filledColumn - 1), height)));
    }
    m_dirty = true;
    frameChanged();
}

void BoardView::showDropInFrame(int step)
{
    if (!hasPictures())
        return;
    if (step <= 1 || m_dropInBoard.size() != m_boardBitmap.size()) {
        m_dropInBoard = newPicture();
        drawNewBoard(m_dropInBoard);
    }
    {
        QPainter painter(&m_frame);
        painter.drawImage(QPoint(0, 25 * step - 250), m_dropInBoard, inPicturePixels(QRect(0, 0, 40, m_size.height())));
    }
    m_dirty = true;
    frameChanged();
}

void BoardView::showFallingStone(int column, int row, std::uint8_t code)
{
    if (!hasPictures())
        return;
    DrawStone(m_frame, code, row, column);
    m_dirty = true;
    frameChanged();
}

void BoardView::showBoardPicture()
{
    if (!hasPictures())
        return;
    m_frame = m_boardBitmap;
    m_dirty = true;  // the overlays are not on it
    frameChanged();
}

void BoardView::beginBounce(int column, int row)
{
    if (!hasPictures())
        return;
    m_bounceBoard = newPicture();
    drawNewBoard(m_bounceBoard);
    const QRect strip(stoneLeft(column), stoneTop(row), StoneWidth, 323 - stoneTop(row));
    m_bounceStrip = m_bounceBoard.copy(inPicturePixels(strip));
    {
        QPainter painter(&m_bounceBoard);
        painter.fillRect(strip, Qt::black);
    }
    m_frame = m_bounceBoard;
    m_dirty = true;
    frameChanged();
}

void BoardView::showBounceFrame(int column, int row, int offset)
{
    if (!hasPictures() || m_bounceBoard.isNull())
        return;
    m_frame = m_bounceBoard;
    {
        QPainter painter(&m_frame);
        painter.drawImage(QPoint(stoneLeft(column), stoneTop(row) + offset), m_bounceStrip);
    }
    m_dirty = true;
    frameChanged();
}
