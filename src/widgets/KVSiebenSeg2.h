// A row of digit pictures cut from one bitmap strip, like a seven-segment LED display.
#pragma once

#include "ClickTracker.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

// The strip holds 11 cells of equal width: cell 0 is the blank shown in leading positions, cells
// 1..10 are the digits 0..9. The bottom-left pixel of each cell is that cell's transparent colour.
class TKVSiebenSeg2 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BackgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QImage ZiffernBitmap READ ziffernBitmap WRITE setZiffernBitmap)
    Q_PROPERTY(int Wert READ wert WRITE setWert)
    Q_PROPERTY(int Stellen READ stellen WRITE setStellen)
    Q_PROPERTY(int Overlap READ overlap WRITE setOverlap)
    Q_PROPERTY(bool Transparent READ isTransparent WRITE setTransparent)

public:
    static constexpr int CellCount = 11;
    static constexpr int MaxStellen = 20;

    explicit TKVSiebenSeg2(QWidget *parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);

    QImage ziffernBitmap() const { return m_strip; }
    // Copies the strip and resizes the control to fit Stellen cells.
    void setZiffernBitmap(const QImage &strip);
    // The same strip drawn at twice the size: on a screen with more than one device pixel per
    // control pixel (high density, zoom) the digits come from it instead of being enlarged.
    void setLargeZiffernBitmap(const QImage &strip);

    int wert() const { return m_wert; }
    void setWert(int value);

    int stellen() const { return m_stellen; }
    // Clamped to 0..20; resizes the control.
    void setStellen(int positions);

    int overlap() const { return m_overlap; }
    // Pixels by which neighbouring digits overlap (negative spreads them apart); resizes the control.
    void setOverlap(int pixels);

    // Kept for completeness: the control always fills its whole area.
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    // Width of one strip cell (strip width / 11, rounded half to even); 0 without a strip.
    int cellWidth() const;
    // The size the control takes for the current strip, Stellen and Overlap.
    QSize fittingSize() const;

    QSize sizeHint() const override { return size(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void cutCells();
    void applyFittingSize();
    // Cell indices of the positions to draw, left to right; none for a negative value.
    QList<int> cellsOfValue() const;

    QColor m_backgroundColor = Qt::black;
    QImage m_strip;
    QList<QImage> m_cells;   // the strip's cells with their transparent colour made see-through
    QList<QImage> m_largeCells;  // the same from the strip at twice the size, if there is one
    int m_wert = 0;
    int m_stellen = 4;
    int m_overlap = 0;
    bool m_transparent = false;
    ClickTracker m_click;
};
