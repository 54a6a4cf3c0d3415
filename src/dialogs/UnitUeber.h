// The about box: title and version, the version date, a picture of the game, the maker's logo and
// web site, and buttons for the help pages and the product catalogue.
#pragma once

#include "DialogFrame.h"

#include <QDialog>

class QFrame;
class QLabel;
class THyperLink;
class TKVButton;

class TformUeber : public QDialog {
    Q_OBJECT
public:
    explicit TformUeber(QWidget *parent = nullptr);

    // Sets the captions in the current language and shows the box modally.
    void ShowModal();
    void setCaptions();

    TLabel90 *Label901 = nullptr;
    TTexturpanel *Texturpanel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label5 = nullptr;
    QFrame *Bevel2 = nullptr;
    QLabel *Image1 = nullptr;
    QFrame *Bevel1 = nullptr;
    QLabel *Label2 = nullptr;
    THyperLink *HyperLink1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Image2 = nullptr;
    TKVButton *KVButton1 = nullptr;
    TKVButton *KVButton2 = nullptr;
    TKVButton *KVButton3 = nullptr;

private:
    TexturedFrame m_frame;
};
