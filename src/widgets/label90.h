// The vertical title strip at the left edge of the dialogs: the caption turned by 90 degrees
// (reading upwards) on a colour gradient that darkens towards black.
#pragma once

#include "ClickTracker.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class TLabel90 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QColor BgColor READ bgColor WRITE setBgColor)
    Q_PROPERTY(tstil Style READ style WRITE setStyle)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool Aniniation READ aniniation WRITE setAniniation)

public:
    // Where the caption stands along the strip.
    enum tstil { Center, Bottom, sTop };
    Q_ENUM(tstil)

    static constexpr int MaxBands = 64;

    explicit TLabel90(QWidget *parent = nullptr);

    QColor fontColor() const;
    void setFontColor(const QColor &color);

    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &color);

    tstil style() const { return m_style; }
    void setStyle(tstil style);

    // An empty caption shows (and becomes) the object name when painted.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // Draw the background as a gradient (on screens of more than 8 bits per pixel).
    bool aniniation() const { return m_aniniation; }
    void setAniniation(bool animated);

    // The caption's font: the face and bold flag of Font, a cell height in pixels equal to
    // Font's size in points, extra-bold or extra-light.
    QFont captionFont() const;

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    // Bits per pixel of the screen the label is on.
    virtual int colourDepth() const;

    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString shownCaption() const;
    // The label is as wide as the caption is high.
    void fitWidthToCaption();
    void paintGradient(QPainter &painter) const;
    void paintCaption(QPainter &painter) const;

    QColor m_bgColor = QColor(0x80, 0x80, 0x80);
    tstil m_style = Bottom;
    QString m_caption;
    bool m_aniniation = true;
    ClickTracker m_click;
};
