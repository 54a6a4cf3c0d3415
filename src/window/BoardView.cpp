// The paint area's picture: the board picture, the overlays composed over it on the 30 ms tick
// (only when something changed), and the pause picture while paused.
#include "BoardView.h"

#include "BoardPicture.h"
#include "CursorPainter.h"
#include "game/Game.h"
#include "OverlayPainter.h"
#include "PauseBitmap.h"
#include "services/multilang.h"

#include <QPainter>
#include <limits>

BoardView::BoardView(Game &game) : m_game(game) {}

void BoardView::createPictures(QSize size, qreal pixelRatio)
{
    m_size = size;
    m_boardBitmap = QImage(size * pixelRatio, QImage::Format_RGB32);
    m_boardBitmap.setDevicePixelRatio(pixelRatio);
    drawNewBoard(m_boardBitmap);
    m_labelledCells.clear();
    m_pauseText.clear();
    ensurePausePicture();
    m_frame = m_boardBitmap;
    m_showsPause = false;
    m_dirty = true;
}

QImage BoardView::newPicture() const
{
    QImage picture(m_boardBitmap.size(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(m_boardBitmap.devicePixelRatio());
    return picture;
}

QRect BoardView::inPicturePixels(const QRect &area) const
{
    const qreal ratio = m_boardBitmap.devicePixelRatio();
    return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
}

void BoardView::drawNewBoard(QImage &target) const
{
    DrawBoard(target, sceneOf(m_game));
}

void BoardView::redrawBoard()
{
    if (!hasPictures())
        return;
    drawNewBoard(m_boardBitmap);
    m_labelledCells.clear();
    m_labelledSize = 0;
    m_dirty = true;
}

void BoardView::labelGoldBlock(const QList<CellPos> &cells, int size)
{
    // The read-out labels the same block every 100 ms; what is already written stays as it is,
    // so an idle board costs no new frame.
    if (!hasPictures() || (cells == m_labelledCells && size == m_labelledSize))
        return;
    LabelGoldBlock(m_boardBitmap, cells, size);
    m_labelledCells = cells;
    m_labelledSize = size;
    m_dirty = true;
}

// --- Overlays ---

void BoardView::addSequence(const Overlay &overlay)
{
    if (!m_queue.AddSequence(overlay))
        return;  // the queue is full: the new overlay is dropped
    m_dirty = true;
    ComposeFrame(false);
}

void BoardView::deletePersistentTexts()
{
    const int before = m_queue.SequenceCount();
    m_queue.DeletePersistentTexts();
    if (m_queue.SequenceCount() != before)
        m_dirty = true;
}

void BoardView::clearSequences()
{
    if (m_queue.isEmpty())
        return;
    m_queue.clear();
    m_dirty = true;
}

void BoardView::ComposeFrame(bool tick)
{
    if (!hasPictures() || m_game.Paused)
        return;  // the paint area keeps the pause picture
    // The level banner's text is looked up as it is drawn: after a switch of the language the
    // frame is drawn anew, so the banner speaks the new language at once.
    if (Language != m_frameLanguage) {
        m_frameLanguage = Language;
        m_dirty = true;
    }
    if (!m_dirty) {
        // The frame already shows every overlay as it looks at its age. A tick only moves the
        // ages on; the frame has to be drawn again only once that changes a look or ends a life,
        // so a lasting text or a holding announcement costs no frame.
        if (tick)
            m_dirty = ageWithoutDrawing();
        return;
    }

    m_frame = m_boardBitmap;  // shares the pixels until an overlay is drawn
    int bannersEnded = 0;
    bool changes = false;
    {
        QPainter painter;
        int i = 1;
        while (i <= m_queue.SequenceCount()) {
            if (m_queue.expired(i)) {
                if (m_queue.at(i).Kind == OverlayKind::LevelBanner)
                    ++bannersEnded;
                m_queue.DeleteSequence(i);
                continue;  // the next entry moved into i
            }
            if (!painter.isActive()) {
                painter.begin(&m_frame);
                painter.setRenderHint(QPainter::TextAntialiasing);
            }
            tSequenz &entry = m_queue.at(i);
            DrawOverlay(painter, m_size, entry);
            if (tick)
                changes |= ageEntry(i);
            ++i;
        }
        if (m_keyboardCursor) {
            if (!painter.isActive())
                painter.begin(&m_frame);
            DrawKeyboardCursor(painter, *m_keyboardCursor);
        }
    }
    // The frame shows the ages before this tick; the next compose draws the new ones.
    m_dirty = changes;
    frameChanged();
    // Run last: the handler may queue overlays or paint, which composes again.
    for (int k = 0; k < bannersEnded; ++k)
        bannerEnded();
}

void BoardView::setKeyboardCursor(std::optional<CellPos> cell)
{
    if (cell == m_keyboardCursor)
        return;
    m_keyboardCursor = cell;
    m_dirty = true;
    // During a push the frame shows the animation; the cursor comes with the next compose.
    if (!m_game.Busy)
        ComposeFrame(false);
}

bool BoardView::ageEntry(int i)
{
    tSequenz &entry = m_queue.at(i);
    if (entry.Age == std::numeric_limits<int>::max())
        return false;
    ++entry.Age;
    return m_queue.expired(i) || !SameLookAtAges(entry.Kind, entry.Age - 1, entry.Age);
}

bool BoardView::ageWithoutDrawing()
{
    bool changes = false;
    for (int i = 1; i <= m_queue.SequenceCount(); ++i)
        changes |= ageEntry(i);
    return changes;
}

void BoardView::bannerEnded()
{
    if (m_levelBannerEnded)
        m_levelBannerEnded();
    else
        m_game.StartCashIn();
}

// --- Paint handler ---

bool BoardView::ensurePausePicture()
{
    const QString text = GetText(TextId::PausedHint);
    if (!m_pauseBitmap.isNull() && text == m_pauseText && m_pauseBitmap.size() == m_boardBitmap.size())
        return false;
    m_pauseBitmap = MakePauseBitmap(m_size, text, m_boardBitmap.devicePixelRatio());
    m_pauseText = text;
    return true;
}

void BoardView::PaintBox1Paint()
{
    if (!hasPictures())
        return;
    if (m_game.Paused) {
        const bool newPicture = ensurePausePicture();
        if (m_showsPause && !newPicture)
            return;
        m_frame = m_pauseBitmap;
        m_dirty = true;  // the board comes back composed when the pause ends
        frameChanged();
        m_showsPause = true;
        return;
    }
    ComposeFrame(false);
}

void BoardView::frameChanged()
{
    m_showsPause = false;
    if (m_repaint)
        m_repaint();
}
