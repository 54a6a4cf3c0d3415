// Draws a game of Orelode in progress for the catalogue and the help pages.
#include "BoardSketch.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cstdint>

namespace {

constexpr int Columns = 32;
constexpr int Rows = 10;
constexpr int FilledColumns = 26;  // the rest stay empty, as in a game that is going well

enum Stone { Empty = 0, Gold = 1, Red = 2, Blue = 3, Grey = 4 };

// A fixed board: a small linear congruential generator with a fixed seed, so the picture never
// changes between builds. Columns near the right edge are partly emptied and then settled, as
// gravity would leave them.
std::array<std::array<Stone, Rows>, Columns> sketchBoard()
{
    std::array<std::array<Stone, Rows>, Columns> board{};
    std::uint32_t state = 20161013u;
    auto next = [&state](std::uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 16) % n;
    };
    for (int c = 0; c < FilledColumns; ++c) {
        const bool goldRich = next(3) == 0;
        for (int r = 0; r < Rows; ++r) {
            if (goldRich && next(3) == 0)
                board[c][r] = Gold;
            else
                board[c][r] = static_cast<Stone>(next(4) + 1);
        }
        // Gaps that removed groups have left: the top of some columns is empty.
        const int removed = static_cast<int>(next(5));
        for (int r = 0; r < removed; ++r)
            board[c][r] = Empty;
    }
    return board;
}

QColor baseColour(Stone stone)
{
    switch (stone) {
    case Gold: return QColor(232, 185, 35);
    case Red: return QColor(200, 40, 40);
    case Blue: return QColor(45, 95, 215);
    case Grey: return QColor(140, 140, 140);
    case Empty: break;
    }
    return Qt::black;
}

// Each kind has a shape of its own, so the stones differ in more than colour.
QPainterPath stoneShape(Stone stone, const QRectF &cell)
{
    const QRectF r = cell.adjusted(cell.width() * 0.06, cell.height() * 0.06,
                                   -cell.width() * 0.06, -cell.height() * 0.06);
    QPainterPath path;
    switch (stone) {
    case Gold: {  // a lumpy nugget
        const QPointF m = r.center();
        const double w = r.width() / 2, h = r.height() / 2;
        path.moveTo(m.x() - w * 0.95, m.y() + h * 0.10);
        path.cubicTo(m.x() - w, m.y() - h * 0.85, m.x() - w * 0.10, m.y() - h * 1.05, m.x() + w * 0.35, m.y() - h * 0.80);
        path.cubicTo(m.x() + w * 1.05, m.y() - h * 0.55, m.x() + w * 1.00, m.y() + h * 0.55, m.x() + w * 0.55, m.y() + h * 0.90);
        path.cubicTo(m.x() + w * 0.10, m.y() + h * 1.10, m.x() - w * 0.90, m.y() + h * 0.95, m.x() - w * 0.95, m.y() + h * 0.10);
        break;
    }
    case Red: {  // a cut ruby: an octagon
        const double dx = r.width() * 0.3, dy = r.height() * 0.3;
        path.moveTo(r.left() + dx, r.top());
        path.lineTo(r.right() - dx, r.top());
        path.lineTo(r.right(), r.top() + dy);
        path.lineTo(r.right(), r.bottom() - dy);
        path.lineTo(r.right() - dx, r.bottom());
        path.lineTo(r.left() + dx, r.bottom());
        path.lineTo(r.left(), r.bottom() - dy);
        path.lineTo(r.left(), r.top() + dy);
        path.closeSubpath();
        break;
    }
    case Blue:  // a round sapphire
        path.addEllipse(r);
        break;
    case Grey:  // a plain block of rock
        path.addRoundedRect(r, r.width() * 0.12, r.height() * 0.12);
        break;
    case Empty:
        break;
    }
    return path;
}

void paintStone(QPainter &painter, Stone stone, const QRectF &cell)
{
    const QPainterPath path = stoneShape(stone, cell);
    const QColor base = baseColour(stone);
    QRadialGradient shine(cell.left() + cell.width() * 0.35, cell.top() + cell.height() * 0.3,
                          cell.width() * 0.8);
    shine.setColorAt(0.0, base.lighter(165));
    shine.setColorAt(0.5, base);
    shine.setColorAt(1.0, base.darker(170));
    painter.setPen(QPen(base.darker(220), qMax(0.5, cell.width() * 0.04)));
    painter.setBrush(shine);
    painter.drawPath(path);
}

}  // namespace

void paintBoardSketch(QPainter &painter, const QRectF &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::black);
    const auto board = sketchBoard();
    const double cw = area.width() / Columns, ch = area.height() / Rows;
    for (int c = 0; c < Columns; ++c) {
        // Stones rest on the bottom row: fill each column from below with what it holds.
        int row = Rows - 1;
        for (int r = Rows - 1; r >= 0; --r) {
            if (board[c][r] == Empty)
                continue;
            paintStone(painter, board[c][r], QRectF(area.left() + c * cw, area.top() + row * ch, cw, ch));
            --row;
        }
    }
    painter.restore();
}

void paintWindowSketch(QPainter &painter, const QRectF &area, bool english)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, QColor(82, 82, 82));

    const double barHeight = area.height() * 0.2;
    const double margin = area.height() * 0.025;
    const QRectF board(area.left() + margin, area.top() + margin, area.width() - 2 * margin,
                       area.height() - barHeight - 3 * margin);
    paintBoardSketch(painter, board);

    const QRectF bar(board.left(), board.bottom() + margin, board.width(), barHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 160));
    painter.drawRoundedRect(bar, bar.height() * 0.25, bar.height() * 0.25);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qMax(6, int(bar.height() * 0.26)));
    painter.setFont(font);

    // Counter boxes in the style of the game's seven-segment displays.
    auto display = [&](const QRectF &box, const QString &digits) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRect(box);
        QFont digitFont(QStringLiteral("DejaVu Sans Mono"));
        digitFont.setBold(true);
        digitFont.setPixelSize(qMax(6, int(box.height() * 0.75)));
        painter.setFont(digitFont);
        painter.setPen(QColor(255, 40, 40));
        painter.drawText(box.adjusted(0, 0, -box.height() * 0.15, 0), Qt::AlignRight | Qt::AlignVCenter, digits);
        painter.setFont(font);
    };
    const double h = bar.height() * 0.5;
    const double top = bar.top() + bar.height() * 0.12;
    display(QRectF(bar.left() + h * 0.3, top, h * 2.2, h), QStringLiteral("27"));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(bar.left() + h * 2.5, top, h * 1.1, h), Qt::AlignCenter,
                     english ? QStringLiteral("of") : QStringLiteral("von"));
    display(QRectF(bar.left() + h * 3.6, top, h * 2.2, h), QStringLiteral("38"));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(bar.left() + h * 3.6, top + h, h * 2.2, bar.height() - h - bar.height() * 0.12),
                     Qt::AlignCenter, english ? QStringLiteral("Level 2") : QStringLiteral("Stufe 2"));

    const QRectF readOuts(bar.left() + h * 6.4, top, bar.width() * 0.45, bar.height() * 0.76);
    painter.drawText(readOuts, Qt::AlignLeft | Qt::AlignTop,
                     english ? QStringLiteral("Best pick: 6 (360 Points)")
                             : QStringLiteral("Größter Block: 6 (360 Punkte)"));
    painter.drawText(readOuts, Qt::AlignLeft | Qt::AlignBottom,
                     english ? QStringLiteral("Free cols: 6") : QStringLiteral("Freie Spalten: 6"));

    const QRectF scoreBox(bar.right() - h * 5.6, top, h * 5.3, h);
    display(scoreBox, QStringLiteral("48210"));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(scoreBox.left(), top + h, scoreBox.width(), bar.height() - h - bar.height() * 0.12),
                     Qt::AlignCenter, english ? QStringLiteral("Score") : QStringLiteral("Punktestand"));
    painter.restore();
}
