// The gallery's window: every control of the widgets library, live and in its states.
#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QGridLayout;
class TKVSiebenSeg2;

class GalleryWindow : public QWidget {
    Q_OBJECT

public:
    explicit GalleryWindow(QWidget *parent = nullptr);

private:
    QWidget *sevenSegmentSection();
    QWidget *buttonStateSection();
    QWidget *liveButtonSection();
    QWidget *verticalLabelSection();
    QWidget *texturePanelSection();
    QWidget *hyperlinkSection();

    QImage m_texture;
    QLabel *m_lastClick = nullptr;
};
