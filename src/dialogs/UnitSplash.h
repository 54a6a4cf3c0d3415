// The splash window: the title picture in a white frame for three seconds at every start.
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

class TformSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int ShowMilliseconds = 3000;

    explicit TformSplash(QWidget *parent = nullptr);

    // Shows the window without waiting; it closes itself after three seconds.
    void ShowSplash();

    QLabel *Image1 = nullptr;
    QTimer *closetimer = nullptr;
};
