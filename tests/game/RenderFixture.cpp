// The drawing fixture: a game drawing into a real BoardView, and picture helpers.
#include "RenderFixture.h"

#include "game/BoardGeometry.h"
#include "window/BoardPicture.h"

#include <QDir>

// Points the game's random source at the scripted one and sends its drawing through `view`, so
// every frame the game triggers goes through the repaint handler.
RenderTest::RenderTest()
{
    game.setRandomSource(&scripted);
    // As in the idle window: a full board gives no warning.
    game.warnings.WarnedOneFree = true;
    game.warnings.WarnedNoneFree = true;
    drawing.setBoardView(&view);
    // Each repaint adds one to `repaints`; a frame is copied into `shown` only after keepFrames().
    view.setRepaintHandler([this] {
        ++repaints;
        if (keep)
            shown.append(view.frame());
    });
    // The pictures must exist at Width x Height before showBoard or any frame can be drawn.
    view.createPictures(QSize(Width, Height));
}

void RenderTest::showBoard(const QStringList &rows)
{
    // Cleared first so no stone from an earlier board survives cells that the text rows leave
    // empty.
    game.board.ClearBoard();
    drawBoard(game.board, rows);
    // The board picture is rebuilt before the paint, so the painted frame shows the new rows.
    view.redrawBoard();
    view.paint();
}

QImage stoneBlock(std::uint8_t code)
{
    return StonePicture(code).copy(StoneBlock);
}

QImage cellArea(const QImage &image, int column, int row, int dy)
{
    // Converted to RGB32 so that equality against stoneBlock and other copies does not depend on
    // the source format.
    return image.copy(stoneLeft(column), stoneTop(row) + dy, StoneWidth, StoneHeight).convertToFormat(QImage::Format_RGB32);
}

bool allBlack(const QImage &image, const QRect &area)
{
    // Loops run to bottom() and right() inclusive, which for a QRect are top + height - 1 and left
    // + width - 1; the 0xFFFFFF mask ignores the alpha byte.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                return false;
    return true;
}

void saveSnapshot(const QImage &image, const QString &name)
{
    // With the variable unset or empty nothing is written.
    const QString folder = qEnvironmentVariable("RENDER_SNAPSHOT_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
