// The read-outs under the board.
#include "StatusDisplays.h"

#include "game/Game.h"
#include "MainActions.h"
#include "services/multilang.h"
#include "widgets/KVSiebenSeg2.h"
#include "widgets/WidgetAssets.h"

#include <QAction>
#include <QLabel>
#include <QPainter>

namespace {

// The fill of the rounded bar that TShape paints.
const QColor BarColour(0, 0, 160);
// Where UpdateDisplays puts the level label's left edge: under the columns of the level, or
// further left for the longer DeathMatch name.
constexpr int LevelLabelLeft = 136;
constexpr int DeathMatchLabelLeft = 120;
// The least room between the level label and the gold-block and free-column labels.
constexpr int ReadoutGap = 8;

// White bold Arial at a pixel height, with a translucent background so the bar shows through; the
// label gets its size only when a caller runs adjustSize after setting its text.
QLabel *makeLabel(QWidget *parent, const char *name, int pixelHeight, QPoint place)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(place);
    return label;
}

// A display with the given number of digits, black behind the game's digit strips, at a fixed
// place.
TKVSiebenSeg2 *makeDisplay(QWidget *parent, const char *name, int digits, QPoint place)
{
    auto *display = new TKVSiebenSeg2(parent);
    display->setObjectName(QString::fromLatin1(name));
    display->setBackgroundColor(Qt::black);
    display->setStellen(digits);
    display->setZiffernBitmap(gameDigitStrip());
    display->setLargeZiffernBitmap(largeGameDigitStrip());
    display->move(place);
    return display;
}

} // namespace

TShape::TShape(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Shape1"));
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BarColour);
    // Corners of radius 10 pixels, smoothed by the antialiasing hint, with no outline because the
    // pen is off.
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
}

StatusDisplays::StatusDisplays(QWidget *parent)
{
    // Siblings created later lie above earlier ones, so the bar, made first, stays behind the
    // displays and labels placed on it.
    Shape1 = new TShape(parent);
    Shape1->setGeometry(32, 376, 960, 49);
    KVSiebenSeg22 = makeDisplay(parent, "KVSiebenSeg22", 4, {40, 384});
    Label1 = makeLabel(parent, "Label1", 13, {120, 388});
    KVSiebenSeg23 = makeDisplay(parent, "KVSiebenSeg23", 4, {160, 384});
    levellabel = makeLabel(parent, "levellabel", 11, {160, 408});
    Label3 = makeLabel(parent, "Label3", 11, {230, 382});
    Label4 = makeLabel(parent, "Label4", 11, {230, 400});
    KVSiebenSeg21 = makeDisplay(parent, "KVSiebenSeg21", 9, {800, 384});
    Label6 = makeLabel(parent, "Label6", 11, {800, 408});
}

QString StatusDisplays::levelText(const Game &game)
{
    // In a DeathMatch game no level number is shown; otherwise level 3 gives the level word, a
    // space and "3".
    if (game.isDeathMatch())
        return GetText(TextId::DeathMatch);
    return GetText(TextId::Level) + QLatin1Char(' ') + QString::number(game.Level);
}

void StatusDisplays::centreUnder(QLabel *label, const QWidget *display)
{
    // The label's size must follow its text before centring: a display at x 160 and 80 wide with a
    // label 40 wide puts the label at 160 + (80 - 40) / 2 = 180.
    label->adjustSize();
    label->move(display->x() + (display->width() - label->width()) / 2, label->y());
}

void StatusDisplays::keepLevelLabelClear()
{
    // A long level text ("Auf Leben und Tod" centred, or in a wider font than Arial) would run
    // into the read-outs right of it; it moves left just far enough.
    const int readoutsLeft = qMin(Label3->x(), Label4->x());
    // With both read-outs at x 230 the limit is 222; a label at 136 and 100 wide ends at 236, so
    // it moves to 222 - 100 = 122, keeping its y.
    if (levellabel->x() + levellabel->width() > readoutsLeft - ReadoutGap)
        levellabel->move(readoutsLeft - ReadoutGap - levellabel->width(), levellabel->y());
}

void StatusDisplays::centreLevelLabel()
{
    // Centring comes first and clearing second, so the clearing can only move the label left of
    // where the centring put it.
    centreUnder(levellabel, KVSiebenSeg23);
    keepLevelLabelClear();
}

void StatusDisplays::showLevelText(const Game &game)
{
    levellabel->setText(levelText(game));
    centreLevelLabel();
}

void StatusDisplays::showLevel(int level)
{
    // Always shows the number, even in a DeathMatch game, unlike showLevelText.
    levellabel->setText(GetText(TextId::Level) + QLatin1Char(' ') + QString::number(level));
    centreLevelLabel();
}

void StatusDisplays::UpdateDisplays(const Game &game, MainActions &actions)
{
    KVSiebenSeg23->setWert(game.ColumnsOfLevel);
    KVSiebenSeg22->setWert(game.ColumnsDelivered);
    KVSiebenSeg21->setWert(game.Score);
    // Here the label stands at a fixed left; only the first showing, the language switch and the
    // next level centre it.
    levellabel->setText(levelText(game));
    levellabel->adjustSize();
    levellabel->move(game.isDeathMatch() ? DeathMatchLabelLeft : LevelLabelLeft, levellabel->y());
    keepLevelLabelClear();
    // Outside a game (gsIdle) the three actions are disabled, and pause is also unchecked.
    const bool running = game.GameState != gsIdle;
    actions.aSpielspeichern->setEnabled(running);
    actions.aSpielabbruch->setEnabled(running);
    actions.aPause->setEnabled(running);
    if (!running)
        actions.aPause->setChecked(false);
}

void StatusDisplays::applyTexts()
{
    // The "von" label keeps its place and only its width follows the text; the score caption is
    // centred again under its display.
    Label1->setText(GetText(TextId::Of));
    Label1->adjustSize();
    Label6->setText(GetText(TextId::Score));
    centreUnder(Label6, KVSiebenSeg21);
}

void StatusDisplays::showLargestBlock(const QString &text)
{
    // The same text again changes nothing: no new text and no resize.
    if (Label3->text() == text)
        return;
    Label3->setText(text);
    Label3->adjustSize();
}

void StatusDisplays::showFreeColumns(const QString &text, const QColor &colour)
{
    QPalette palette = Label4->palette();
    // Palette and text are each replaced only when they differ, so repeated calls with the same
    // values leave the label alone.
    if (palette.color(QPalette::WindowText) != colour) {
        palette.setColor(QPalette::WindowText, colour);
        Label4->setPalette(palette);
    }
    if (Label4->text() != text) {
        Label4->setText(text);
        Label4->adjustSize();
    }
}

void StatusDisplays::layOut(int paintLeft, int paintTop, int paintWidth, int paintHeight)
{
    // The bar must move first: the displays' top is read from its new place, 8 pixels below its
    // top edge.
    followPaintArea(paintTop, paintWidth, paintHeight);
    const int displayTop = Shape1->y() + 8;
    // The score display ends 5 pixels left of the paint area's right edge; its caption sits 2
    // pixels below it.
    KVSiebenSeg21->move(paintLeft + paintWidth - KVSiebenSeg21->width() - 5, displayTop);
    Label6->move(Label6->x(), displayTop + KVSiebenSeg21->height() + 2);
    // Centred again because followPaintArea centred the caption under the display's old place.
    centreUnder(Label6, KVSiebenSeg21);
}

void StatusDisplays::followPaintArea(int paintTop, int paintWidth, int paintHeight)
{
    // The bar keeps its x and height, lies 5 pixels below the paint area and takes its width.
    Shape1->setGeometry(Shape1->x(), paintTop + paintHeight + 5, paintWidth, Shape1->height());
    centreUnder(Label6, KVSiebenSeg21);
}
