// Paints the pictures of the game itself: the splash title and the about box's picture.
#include "apps/artwork/TitleArt.h"

#include "apps/artwork/BonusArt.h"
#include "apps/artwork/Paint.h"
#include "apps/artwork/SevenSegment.h"
#include "apps/artwork/StoneArt.h"
#include "apps/artwork/TextureArt.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <vector>

namespace art {

namespace {

const QColor kTitleOutline(60, 32, 4);

// Columns of stones standing on the floor of a picture; codes are listed from the bottom up, and
// every stone is drawn before the one above it, which covers its top rows as on the board.
void drawStonePile(QPainter &painter, QPoint bottomLeft, const std::vector<std::vector<int>> &columns,
                   StoneBackground background)
{
    const QRect block(kStoneBlockOrigin, kStoneBlockSize);
    for (size_t c = 0; c < columns.size(); ++c) {
        for (size_t r = 0; r < columns[c].size(); ++r) {
            const QPoint at(bottomLeft.x() + int(c) * 30, bottomLeft.y() - kStoneBlockSize.height() - int(r) * 29);
            const int code = columns[c][r];
            painter.drawImage(at, drawStone(stoneKindOf(code), stonePhaseOf(code), background), block);
        }
    }
}

// The game's name in gold letters with a dark rim, a soft glow and a drop shadow.
void drawGoldTitle(QPainter &painter, const QString &text, const QFont &font, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    path.translate(centre - bounds.center());
    const QRectF box = path.boundingRect();

    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (int width = 14; width >= 4; width -= 5) {
        painter.setPen(QPen(withAlpha(QColor(255, 190, 40), 0.07), width, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(QColor(0, 0, 0), 0.6));
    painter.drawPath(path.translated(2.5, 3.5));

    QLinearGradient metal(box.topLeft(), box.bottomLeft());
    metal.setColorAt(0.0, QColor(255, 252, 224));
    metal.setColorAt(0.38, QColor(255, 214, 80));
    metal.setColorAt(0.52, QColor(206, 138, 22));
    metal.setColorAt(0.7, QColor(255, 206, 70));
    metal.setColorAt(1.0, QColor(150, 88, 10));
    painter.setPen(QPen(kTitleOutline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(metal);
    painter.drawPath(path);
    painter.restore();
}

// Bold text with a dark rim, readable on any stones below it.
void drawOutlinedText(QPainter &painter, const QString &text, const QFont &font, const QColor &fill,
                      QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.translate(centre - path.boundingRect().center());
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 0), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

void drawCentredText(QPainter &painter, const QString &text, const QFont &font, const QColor &colour,
                     QPointF centre)
{
    const QFontMetricsF metrics(font);
    const QPointF baseline(centre.x() - metrics.horizontalAdvance(text) / 2.0,
                           centre.y() + (metrics.ascent() - metrics.descent()) / 2.0);
    painter.setFont(font);
    painter.setPen(withAlpha(QColor(0, 0, 0), 0.7));
    painter.drawText(baseline + QPointF(1.0, 1.0), text);
    painter.setPen(colour);
    painter.drawText(baseline, text);
}

} // namespace

QImage drawSplashPicture()
{
    QImage image = blankImage(306, 230);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A dark cave: rock, a blue-black depth at the top and a warm glow where the gold lies.
    painter.fillRect(image.rect(), QColor(10, 10, 14));
    const QImage rock = drawRockTexture();
    painter.setOpacity(0.75);
    for (int y = 0; y < image.height(); y += rock.height()) {
        for (int x = 0; x < image.width(); x += rock.width())
            painter.drawImage(x, y, rock);
    }
    painter.setOpacity(1.0);
    QLinearGradient depth(0, 0, 0, 230);
    depth.setColorAt(0.0, withAlpha(QColor(14, 22, 52), 0.8));
    depth.setColorAt(0.55, withAlpha(QColor(6, 8, 18), 0.55));
    depth.setColorAt(1.0, withAlpha(QColor(0, 0, 0), 0.35));
    painter.fillRect(image.rect(), depth);
    QRadialGradient glow(QPointF(153, 74), 150);
    glow.setColorAt(0.0, withAlpha(QColor(255, 190, 60), 0.30));
    glow.setColorAt(1.0, withAlpha(QColor(255, 190, 60), 0.0));
    painter.fillRect(image.rect(), glow);

    drawStonePile(painter, QPoint(3, 231), {{4, 2, 3}, {2, 3}, {1}, {1, 1}, {3}, {1}, {2, 1}, {4}, {3, 4}, {2, 4, 1}},
                  StoneBackground::Transparent);

    drawGoldTitle(painter, QStringLiteral("Orelode"), artFont(64, true, true), QPointF(153, 70));
    drawSparkle(painter, QPointF(58, 44), 7.0, QColor(255, 255, 240));
    drawSparkle(painter, QPointF(246, 92), 5.0, QColor(255, 255, 230));
    drawSparkle(painter, QPointF(180, 42), 3.5, QColor(255, 255, 230));
    drawCentredText(painter, QStringLiteral("Kerv-Software"), artFont(13, true), QColor(214, 218, 230),
                    QPointF(153, 124));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(QColor(214, 168, 52), 0.8), 1.0));
    painter.drawRect(QRectF(0.5, 0.5, 305, 229));
    return image;
}

QImage drawAboutGamePicture()
{
    // The main window in small: the board with a group lit for removal and its points popping up,
    // the bonus icons and the bar below it, and the counters on their blue bar.
    QImage image = blankImage(298, 224, QColor(82, 82, 82));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRect board(6, 6, 286, 177);
    painter.fillRect(board, Qt::black);
    painter.setClipRect(board);
    drawStonePile(painter, QPoint(8, 157),
                  {{3, 2, 4, 3}, {2, 2, 1, 3, 4}, {5, 5, 3}, {4, 5, 5, 2}, {5, 5, 4, 3, 2},
                   {3, 3, 2}, {1, 4, 2, 3, 4}, {2, 1, 1, 4}, {4, 3, 2, 1, 3}},
                  StoneBackground::Black);
    painter.drawImage(QPoint(12, 160), drawBonusIcon(1));
    painter.drawImage(QPoint(117, 160), drawBonusIcon(2));
    const QRect bar(board.right() - 70, 163, 62, 14);
    painter.fillRect(QRect(bar.topLeft(), QSize(bar.width() * 5 / 8, bar.height())), QColor(0, 0, 255));
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar);
    drawOutlinedText(painter, QStringLiteral("+480"), artFont(20, true), QColor(255, 224, 80), QPointF(112, 44));
    painter.setClipping(false);

    const QRectF displays(6.5, 188.5, 285, 31);
    painter.setPen(QPen(QColor(0, 0, 110), 1.0));
    painter.setBrush(QColor(0, 0, 160));
    painter.drawRoundedRect(displays, 8, 8);
    const QColor digits(200, 222, 255);
    painter.fillRect(QRectF(14, 193, 44, 22), Qt::black);
    drawSevenSegmentDigits(painter, QPointF(18, 197.5), QStringLiteral("  17"), 13, digits);
    painter.setPen(QPen(Qt::white, 1.6));
    // A slash for "of": no words, so the picture serves both languages.
    painter.drawLine(QPointF(62, 211), QPointF(70, 197));
    painter.fillRect(QRectF(74, 193, 44, 22), Qt::black);
    drawSevenSegmentDigits(painter, QPointF(78, 197.5), QStringLiteral("  42"), 13, digits);
    painter.fillRect(QRectF(168, 192, 116, 24), Qt::black);
    drawSevenSegmentDigits(painter, QPointF(173.5, 196), QStringLiteral("    12480"), 16, digits);
    return image;
}

} // namespace art
