// The highscore list: the ten places of the local table, deleting it, and the link to the
// online list.
#pragma once

#include "dialogs/DialogFrame.h"

#include <QDialog>
#include <QImage>

class Highscore;
class QTableWidget;
class THyperLink;

class TformHigh : public QDialog {
    Q_OBJECT
public:
    explicit TformHigh(Highscore &table, QWidget *parent = nullptr);

    // Fills the list, centres the dialog and shows it modally.
    void ShowModal();
    // Captions in the current language and the ten rows, results equal to the last entered
    // score in green.
    void refresh();
    // The delete button: asks (No is the default) and on Yes deletes the table.
    void KVButton2Click();

    TLabel90 *Label901 = nullptr;
    TTexturpanel *Texturpanel1 = nullptr;
    // The texture of both highscore dialogs and the about box.
    QImage Image1;
    QTableWidget *ListView1 = nullptr;
    THyperLink *hlInternet = nullptr;
    TKVButton *KVButton1 = nullptr;
    TKVButton *KVButton2 = nullptr;

private:
    void setCaptions();
    void fillList();

    Highscore &m_table;
    TexturedFrame m_frame;
};
