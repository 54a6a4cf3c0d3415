// Lays out every picture at 1x and 4x with a sample board on one sheet.
#include "apps/artwork/ContactSheet.h"

#include "apps/artwork/BoardSample.h"
#include "apps/artwork/BonusArt.h"
#include "apps/artwork/Paint.h"
#include "apps/artwork/StoneArt.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace art {

namespace {

const QColor kSheetBackground(46, 46, 50);
const QColor kCaptionColour(210, 210, 210);

// Places pictures left to right in rows on a large canvas, each with a caption below it.
class SheetLayout {
public:
    // The canvas starts 12000 pixels tall; anything placed below that is clipped, and finish crops
    // it to the used height.
    explicit SheetLayout(int width) : m_canvas(blankImage(width, 12000, kSheetBackground)) {}

    // Always starts a new row; the text baseline sits 22 pixels below the row top, and the heading
    // takes 34 pixels.
    void heading(const QString &text)
    {
        newRow();
        QPainter painter(&m_canvas);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(255, 214, 90));
        painter.drawText(QPoint(kMargin, m_y + 22), text);
        m_y += 34;
    }

    // Draws the picture enlarged by `scale` with square pixels, so every pixel can be judged.
    void place(const QImage &image, const QString &caption, int scale = 1)
    {
        const QSize size = image.size() * scale;
        // Each cell is at least 60 pixels wide and wraps to a new row when it would pass the right
        // margin; a picture wider than the canvas still gets a row of its own.
        const int cellWidth = std::max(size.width(), 60);
        if (m_x + cellWidth > m_canvas.width() - kMargin)
            newRow();
        QPainter painter(&m_canvas);
        painter.drawImage(QRect(QPoint(m_x, m_y), size), image);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(kCaptionColour);
        // The caption box sits 2 pixels below the picture and is at least 90 pixels wide, even
        // when the cell is narrower.
        painter.drawText(QRect(m_x, m_y + size.height() + 2, std::max(cellWidth, 90), 14),
                         Qt::AlignLeft | Qt::AlignTop, caption);
        m_x += cellWidth + kGap;
        // A row is as tall as its tallest picture plus 18 pixels for the caption.
        m_rowHeight = std::max(m_rowHeight, size.height() + 18);
    }

    void newRow()
    {
        // Only a row that holds something moves the cursor down, so repeated calls leave no blank
        // rows.
        if (m_x > kMargin)
            m_y += m_rowHeight + kGap;
        m_x = kMargin;
        m_rowHeight = 0;
    }

    QImage finish()
    {
        newRow();
        return m_canvas.copy(0, 0, m_canvas.width(), m_y + kMargin);
    }

private:
    static constexpr int kMargin = 16;
    static constexpr int kGap = 14;
    QImage m_canvas;
    int m_x = kMargin;
    int m_y = kMargin;
    int m_rowHeight = 0;
};

QString baseName(const QString &path)
{
    // The part after the last slash; a path without one comes back whole.
    return path.section(QLatin1Char('/'), -1);
}

} // namespace

// The board picture with two held bonus icons below the stones and the bonus bar three fifths full.
QImage makeSampleBoardPicture()
{
    QImage board = blankImage(1024, 361);
    drawBoardCodes(board, sampleBoard(2016), makeStoneSet());
    QPainter painter(&board);
    painter.drawImage(QPoint(29, 330), drawBonusIcon(1));
    // The second icon sits 105 pixels to the right: the icon's 100-pixel width plus a 5-pixel gap.
    painter.drawImage(QPoint(29 + 105, 330), drawBonusIcon(2));
    const int w = board.width();
    const int h = board.height();
    painter.setPen(QColor(0, 0, 255));
    painter.setBrush(QColor(0, 0, 255));
    // With w = 1024 the bar is filled from 824 to 914 inside a frame from 824 to 974, 90 of 150
    // pixels.
    painter.drawRect(QRect(QPoint(w - 200, h - 30), QPoint(w - 200 + 90, h - 10)));
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(w - 200, h - 30), QPoint(w - 50, h - 10)));
    return board;
}

QImage makeContactSheet(const QVector<Artwork> &artwork)
{
    SheetLayout sheet(2100);
    sheet.heading(QStringLiteral("Stones, 1x and 4x (rows: normal, first and second highlight phase)"));
    for (int phase = 0; phase < 3; ++phase) {
        for (int kind = 1; kind <= 4; ++kind) {
            // Phase 0 gives codes 1 to 4, phase 1 codes 5 to 8, phase 2 codes 9 to 12; each row
            // shows them at 1x, 4x and in grey at 4x.
            const int code = phase * 4 + kind;
            sheet.place(stonePicture(code), stonePictureName(code));
        }
        for (int kind = 1; kind <= 4; ++kind) {
            const int code = phase * 4 + kind;
            sheet.place(stonePicture(code), stonePictureName(code), 4);
        }
        for (int kind = 1; kind <= 4; ++kind) {
            const int code = phase * 4 + kind;
            sheet.place(toGreyscale(stonePicture(code)), stonePictureName(code) + QStringLiteral(" grey"), 4);
        }
        sheet.newRow();
    }

    sheet.heading(QStringLiteral("Sample board as the game draws it, in colour and in grey"));
    const QImage board = makeSampleBoardPicture();
    sheet.place(board, QStringLiteral("board 1024 x 361"));
    sheet.place(toGreyscale(board), QStringLiteral("board, grey"));

    sheet.heading(QStringLiteral("Every file, 1x and 4x"));
    for (const Artwork &item : artwork) {
        // Stones are skipped here because the first section already shows them.
        if (item.path.startsWith(QLatin1String("stones/")))
            continue;
        sheet.place(item.image, baseName(item.path));
        sheet.place(item.image, baseName(item.path) + QStringLiteral(" 4x"), 4);
    }
    return sheet.finish();
}

} // namespace art
