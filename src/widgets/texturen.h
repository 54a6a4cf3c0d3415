// A panel whose background is tiled with a picture, with an optional border and a centred caption.
#pragma once

#include "ClickTracker.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class TTexturpanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QImage Texturbild READ texturbild WRITE setTexturbild)
    Q_PROPERTY(bool Rand READ rand WRITE setRand)
    Q_PROPERTY(int Randdicke READ randdicke WRITE setRanddicke)
    Q_PROPERTY(QColor RandFarbe READ randFarbe WRITE setRandFarbe)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    explicit TTexturpanel(QWidget *parent = nullptr);

    QImage texturbild() const { return m_texture; }
    // Copies the picture (a decoded JPEG or bitmap) as the texture; a null picture leaves the
    // texture as it was.
    void setTexturbild(const QImage &picture);
    // Reads the texture from a picture file (JPEG, bitmap, ...); false (texture unchanged) when it
    // cannot be read.
    bool loadTexturbild(const QString &fileName);

    bool rand() const { return m_rand; }
    void setRand(bool border);

    int randdicke() const { return m_randdicke; }
    // 1..30 pixels; any other width is stored as 1.
    void setRanddicke(int width);

    QColor randFarbe() const { return m_randFarbe; }
    void setRandFarbe(const QColor &color);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // Left edges of the texture's tiles along a side of the given length: 0, t - 1, 2 (t - 1), ...
    static QList<int> tileOrigins(int textureLength, int panelLength);

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage m_texture;
    bool m_rand = false;
    int m_randdicke = 1;
    QColor m_randFarbe = Qt::black;
    QString m_caption;
    ClickTracker m_click;
};
