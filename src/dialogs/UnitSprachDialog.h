// The language chooser of the very first start: two flags, German and English.
#pragma once

#include <QDialog>

class QLabel;
class TClickableImage;

class TformsprachDialog : public QDialog {
    Q_OBJECT
public:
    explicit TformsprachDialog(QWidget *parent = nullptr);

    // Shows the chooser modally and returns the choice: 1 German, 2 English. Closed in any other
    // way than by a flag (Escape, the window manager) it returns 1.
    int ShowModal();

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    TClickableImage *Image1 = nullptr;
    TClickableImage *Image2 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void choose(int language);

    int m_choice = 1;
};
