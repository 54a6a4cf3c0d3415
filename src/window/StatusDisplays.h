// The read-outs under the board: the dark blue bar (`Shape1`) with the score display, the two
// column displays with "von" between them, the level label, and the gold-block and free-column
// labels; `UpdateDisplays` brings them and the enabling of three actions in line with the game.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class Game;
class MainActions;
class QLabel;
class TKVSiebenSeg2;

// The rounded dark blue rectangle behind the displays.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class StatusDisplays {
public:
    // Creates the components on `parent` (the window's client area) at their places.
    explicit StatusDisplays(QWidget *parent);

    TShape *Shape1;
    TKVSiebenSeg2 *KVSiebenSeg21;  // score, 9 digits
    TKVSiebenSeg2 *KVSiebenSeg22;  // columns delivered, 4 digits
    TKVSiebenSeg2 *KVSiebenSeg23;  // columns of the level, 4 digits
    QLabel *Label1;                // "von"
    QLabel *levellabel;
    QLabel *Label3;                // largest gold block
    QLabel *Label4;                // free columns
    QLabel *Label6;                // the score's caption

    // Counters, level label and the save, abort and pause actions.
    void UpdateDisplays(const Game &game, MainActions &actions);
    // The level label: "Stufe" and the number, or "Auf Leben und Tod" in a DeathMatch game.
    void showLevelText(const Game &game);
    void showLevel(int level);
    // Texts that depend only on the language.
    void applyTexts();
    void showLargestBlock(const QString &text);
    void showFreeColumns(const QString &text, const QColor &colour);

    // The first showing: the bar under the paint area and as wide, the score display at its
    // right end with its caption centred below.
    void layOut(int paintLeft, int paintTop, int paintWidth, int paintHeight);
    // A resize: the bar follows the paint area and the caption stays centred under the score
    // display, which itself keeps the place the first showing gave it.
    void followPaintArea(int paintTop, int paintWidth, int paintHeight);

    static QString levelText(const Game &game);

private:
    void centreUnder(QLabel *label, const QWidget *display);
    // Moves the level label left where it would reach the read-outs beside it.
    void keepLevelLabelClear();
    // Centred under the display of the level's columns, clear of the read-outs beside it.
    void centreLevelLabel();
};
