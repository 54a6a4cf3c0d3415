// The paint area's picture: the board picture, the overlay queue laid over it, the pause picture
// and the frames of the blocking board animations. It keeps the current frame as an image; the
// window's paint area only paints frame(). Every change of the frame ends with the repaint
// handler, so the window sees each animation frame at once (the window passes repaint()).
//
// The window owns one BoardView beside its Game and forwards the game's drawing calls
// one to one. Nothing here is a widget: it draws into QImages only.
//
// The paint area's own paint event must only paint frame(); it must not call PaintBox1Paint,
// which itself ends in the repaint handler.
#pragma once

#include "game/Board.h"
#include "game/GamePresentation.h"
#include "game/SequenceQueue.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class Game;

class BoardView {
public:
    explicit BoardView(Game &game);

    // The first showing of the window: creates the board picture, the pause picture and the frame
    // with the paint area's size (they keep that size afterwards) and draws the board.
    // `pixelRatio` is the screen's device pixels per paint-area pixel: the pictures hold that many
    // more pixels, so that a high-density screen or a zoomed window shows them sharp.
    void createPictures(QSize size, qreal pixelRatio = 1.0);
    bool hasPictures() const { return !m_boardBitmap.isNull(); }
    // In paint-area pixels, whatever the pixel ratio.
    QSize size() const { return m_size; }
    qreal pixelRatio() const { return m_boardBitmap.devicePixelRatio(); }

    // What the paint area shows now.
    const QImage &frame() const { return m_frame; }
    // The board picture (BoardBitmap) without overlays.
    const QImage &boardPicture() const { return m_boardBitmap; }

    // Called after every change of frame(); the window repaints the paint area at once.
    void setRepaintHandler(std::function<void()> handler) { m_repaint = std::move(handler); }
    // Called when a level banner has run out. Without a handler of its own the view calls
    // game.StartCashIn() itself; a handler set here replaces that.
    void setLevelBannerEndedHandler(std::function<void()> handler) { m_levelBannerEnded = std::move(handler); }

    // --- The game's drawing role, one call each ---
    void redrawBoard();    // DrawBoard into the board picture
    void paint() { PaintBox1Paint(); }
    void composeFrame() { ComposeFrame(false); }
    void showSlideFrame(int filledColumn, int step);
    void showDropInFrame(int step);
    void showFallingStone(int column, int row, std::uint8_t code);
    void showBoardPicture();
    void beginBounce(int column, int row);
    void showBounceFrame(int column, int row, int offset);
    void addSequence(const Overlay &overlay);
    void deletePersistentTexts();
    void clearSequences();
    void labelGoldBlock(const QList<CellPos> &cells, int size);

    // --- The window's own calls ---
    // The 30 ms overlay timer (sequenztimer): ages and draws the overlays. Costs next to nothing
    // while no overlay runs and nothing changed.
    void sequenztimerTimer() { ComposeFrame(true); }
    // The pause picture while paused, else the board with its overlays.
    void PaintBox1Paint();
    // The board picture with the running overlays into the frame; tick ages them. Does nothing
    // while paused.
    void ComposeFrame(bool tick);
    void DeletePersistentTexts() { deletePersistentTexts(); }
    // The keyboard cursor's frame over a cell, drawn over the board and its overlays; nothing
    // hides it. The frame shows it at once unless a board move is being animated.
    void setKeyboardCursor(std::optional<CellPos> cell);
    std::optional<CellPos> keyboardCursor() const { return m_keyboardCursor; }

    const SequenceQueue &sequences() const { return m_queue; }
    // The pause picture in the language of its last showing.
    const QImage &pausePicture() const { return m_pauseBitmap; }

private:
    void frameChanged();
    void bannerEnded();
    // Writes the pause picture anew when the language changed; true when it did.
    bool ensurePausePicture();
    void drawNewBoard(QImage &target) const;
    // An empty picture of the paint area's size at the pictures' pixel ratio.
    QImage newPicture() const;
    // A rectangle of paint-area pixels in the pixels of the pictures (for copies and sources).
    QRect inPicturePixels(const QRect &area) const;
    // Raises the age of entry i; true when that changes its look or ends its life.
    bool ageEntry(int i);
    bool ageWithoutDrawing();

    Game &m_game;
    QSize m_size;
    QImage m_boardBitmap;
    QImage m_frame;
    QImage m_pauseBitmap;
    QString m_pauseText;     // the text the pause picture was written with
    QImage m_dropInBoard;    // the board after a push, whose left strip falls in
    QImage m_bounceBoard;    // the board with the landed stone, its strip cut out
    QImage m_bounceStrip;    // the cut-out strip
    SequenceQueue m_queue;
    // The frame differs from the board picture with the overlays as they look now: the board
    // picture, the queue or an overlay's look changed, or the frame shows an animation frame or
    // the pause picture.
    bool m_dirty = true;
    int m_frameLanguage = 0;  // the language of the texts the frame shows
    bool m_showsPause = false;
    QList<CellPos> m_labelledCells;  // gold-block labels written since the last DrawBoard
    int m_labelledSize = 0;
    std::optional<CellPos> m_keyboardCursor;
    std::function<void()> m_repaint;
    std::function<void()> m_levelBannerEnded;
};
