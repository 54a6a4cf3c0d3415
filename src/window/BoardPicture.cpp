// Draws the board picture: stones, bonus icons, the bonus bar and the gold-block labels.
#include "BoardPicture.h"

#include "game/BoardGeometry.h"
#include "game/Game.h"
#include "PictureText.h"
#include "game/Scoring.h"

#include <QFontMetrics>
#include <QPainter>
#include <array>

namespace {

// Codes 1..12 in the order of the codes, loaded from the pictures compiled into the library:
// `suffix` "" for the 40 x 40 pictures, "@2x" for the same stones drawn at 80 x 80.
std::array<QImage, 13> loadStonePictures(const char *suffix)
{
    static const char *const names[] = {"stGold",  "stRot",  "stBlau",  "stGrau",
                                        "stGold1", "stRot1", "stBlau1", "stGrau1",
                                        "stGold2", "stRot2", "stBlau2", "stGrau2"};
    std::array<QImage, 13> loaded;
    for (int code = 1; code <= 12; ++code)
        loaded[code] = QImage(QStringLiteral(":/board/%1%2.png").arg(QLatin1String(names[code - 1]), QLatin1String(suffix)))
                           .convertToFormat(QImage::Format_RGB32);
    return loaded;
}

const std::array<QImage, 13> &stonePictures()
{
    static const std::array<QImage, 13> pictures = loadStonePictures("");
    return pictures;
}

const std::array<QImage, 13> &largeStonePictures()
{
    static const std::array<QImage, 13> pictures = loadStonePictures("@2x");
    return pictures;
}

const QImage &noPicture()
{
    static const QImage none;
    return none;
}

} // namespace

BoardScene sceneOf(const Game &game)
{
    return BoardScene{game.board, game.BonusIcons, game.Score, game.BonusBaseline};
}

const QImage &StonePicture(std::uint8_t code)
{
    if (code < 1 || code > 12)
        return noPicture();
    return stonePictures()[code];
}

const QImage &BonusIconPicture(BonusIconKind kind)
{
    static const QImage nuggets = QImage(QStringLiteral(":/board/imgBonus1.jpg")).convertToFormat(QImage::Format_RGB32);
    static const QImage conversion = QImage(QStringLiteral(":/board/imgBonus2.jpg")).convertToFormat(QImage::Format_RGB32);
    return kind == BonusIconKind::GoldNuggets ? nuggets : conversion;
}

static void drawStone(QPainter &painter, std::uint8_t code, int row, int column)
{
    const QImage &picture = StonePicture(code);
    if (picture.isNull())
        return;
    const QPoint at(stoneLeft(column), stoneTop(row));
    // A picture with more pixels than the paint area takes the stone drawn at twice the size:
    // one to one at 200 %, reduced smoothly below that, never enlarged.
    if (painter.device()->devicePixelRatioF() > 1 && code >= 1 && code <= 12) {
        const QImage &large = largeStonePictures()[code];
        if (!large.isNull()) {
            const QRectF source(QPointF(StoneBlock.topLeft()) * 2, QSizeF(StoneBlock.size()) * 2);
            painter.drawImage(QRectF(at, StoneBlock.size()), large, source);
            return;
        }
    }
    painter.drawImage(at, picture, StoneBlock);
}

void DrawStone(QImage &target, std::uint8_t code, int row, int column)
{
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawStone(painter, code, row, column);
}

int BonusBarFill(int score, int baseline, bool holdsNuggetIcon)
{
    // Penalties after a hand-out can leave the score below the baseline; the bar then stays
    // empty instead of growing out to the left of its frame.
    const double pixels = BonusBarShare(score, baseline, holdsNuggetIcon) * 150;
    return qBound(0, int(pixels), 150);
}

static void drawBonusBar(QPainter &painter, QSize size, int score, int baseline, bool holdsNuggetIcon)
{
    const QRect frame = bonusBarFrame(size);
    const int fill = BonusBarFill(score, baseline, holdsNuggetIcon);
    if (fill > 0)
        painter.fillRect(QRect(frame.topLeft(), QSize(fill, frame.height())), Qt::blue);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

void DrawBoard(QImage &target, const BoardScene &scene)
{
    target.fill(Qt::black);
    QPainter painter(&target);
    // On a picture of more pixels than the paint area the stones and icons are enlarged smoothly
    // instead of in blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int column = BoardColumns; column >= 1; --column)
        for (int row = BoardRows; row >= 1; --row)
            drawStone(painter, scene.board.code(column, row), row, column);
    for (const TBonusIcon &icon : scene.icons.icons()) {
        const QImage &picture = BonusIconPicture(icon.IconKind);
        if (!picture.isNull())
            painter.drawImage(QPoint(icon.Left, icon.Top), picture);
    }
    drawBonusBar(painter, target.deviceIndependentSize().toSize(), scene.score, scene.bonusBaseline,
                 scene.icons.HasBonusIcon(BonusIconKind::GoldNuggets));
}

void LabelGoldBlock(QImage &target, const QList<CellPos> &cells, int size)
{
    if (cells.isEmpty())
        return;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(pictureFont(QStringLiteral("Arial"), 12, true));
    const QFontMetrics metrics = painter.fontMetrics();
    const QString text = QString::number(size);
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    for (const CellPos &cell : cells)
        drawTextAt(painter, stoneLeft(cell.column) + 15 - width / 2, stoneTop(cell.row) + 18 - height / 2, text,
                   Qt::white);
}
