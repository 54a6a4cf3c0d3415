// Lays out the gallery: one section per control, all on the dialogs' texture.
#include "GalleryWindow.h"

#include "ButtonSnapshot.h"
#include "widgets/Hyperlink.h"
#include "widgets/KVSiebenSeg2.h"
#include "widgets/WidgetAssets.h"
#include "widgets/kvbutton.h"
#include "widgets/label90.h"
#include "widgets/texturen.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Creates a parentless label; whichever layout receives it becomes responsible for it. Its font is
// the default one, bold and two points larger.
QLabel *heading(const QString &text)
{
    auto *label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    label->setFont(bold);
    return label;
}

// A control with a small explanation underneath.
QWidget *captioned(QWidget *control, const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    // Stacks the control over a caption one point smaller, both with the same alignment. The
    // trailing stretch keeps them at the top when a row makes the box taller. The qMax floor gives
    // 6 for a 6 pt font, and also when pointSize() is -1 because the font is sized in pixels.
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(control, 0, alignment);
    auto *label = new QLabel(text);
    QFont small = label->font();
    small.setPointSize(qMax(6, small.pointSize() - 1));
    label->setFont(small);
    layout->addWidget(label, 0, alignment);
    layout->addStretch();
    return box;
}

// positions goes to setStellen. Every display built here shares the game's digit strip, unlike the
// one labelled "no strip", which is built without this helper.
TKVSiebenSeg2 *display(int positions, int value)
{
    auto *segments = new TKVSiebenSeg2;
    segments->setZiffernBitmap(gameDigitStrip());
    segments->setStellen(positions);
    segments->setWert(value);
    return segments;
}

// Each widget is aligned to the top, so controls of different heights are not stretched. The final
// stretch packs them to the left.
QWidget *row(const QList<QWidget *> &widgets, int spacing = 14)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *widget : widgets)
        layout->addWidget(widget, 0, Qt::AlignTop);
    layout->addStretch();
    return box;
}

} // namespace

// m_texture is loaded once here. It is shared by the background panel and by the texture-panel
// section further down.
GalleryWindow::GalleryWindow(QWidget *parent)
    : QWidget(parent)
    , m_texture(dialogTexture())
{
    setWindowTitle(QStringLiteral("Widget gallery"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *title = new TLabel90;
    title->setObjectName(QStringLiteral("Label901"));
    title->setCaption(QStringLiteral(" Widget gallery"));
    layout->addWidget(title);

    auto *panel = new TTexturpanel;
    panel->setObjectName(QStringLiteral("Texturpanel1"));
    panel->setTexturbild(m_texture);
    // The vertical title sits on the left, and the textured panel takes all remaining width
    // (stretch 1).
    layout->addWidget(panel, 1);

    // The sections' layout is installed on the panel, so every section becomes the panel's child
    // and is drawn over its texture.
    auto *sections = new QVBoxLayout(panel);
    sections->setContentsMargins(16, 12, 16, 12);
    sections->setSpacing(8);
    sections->addWidget(heading(QStringLiteral("Seven-segment display (TKVSiebenSeg2)")));
    sections->addWidget(sevenSegmentSection());
    sections->addWidget(heading(QStringLiteral("Button (TKVButton): states")));
    sections->addWidget(buttonStateSection());
    sections->addWidget(heading(QStringLiteral("Button: try it")));
    sections->addWidget(liveButtonSection());

    // The lower part holds two columns side by side; the right one gets the extra width.
    auto *lower = new QHBoxLayout;
    lower->setSpacing(24);
    auto *left = new QVBoxLayout;
    left->addWidget(heading(QStringLiteral("Vertical label (TLabel90)")));
    left->addWidget(verticalLabelSection());
    lower->addLayout(left);
    auto *right = new QVBoxLayout;
    right->addWidget(heading(QStringLiteral("Texture panel (TTexturpanel)")));
    right->addWidget(texturePanelSection());
    right->addWidget(heading(QStringLiteral("Hyperlink (THyperLink)")));
    right->addWidget(hyperlinkSection());
    right->addStretch();
    lower->addLayout(right, 1);
    sections->addLayout(lower);
    sections->addStretch();
}

// Displays that differ in one setting each, laid out in one row for comparison. Each caption
// states the input to compare with what is drawn.
QWidget *GalleryWindow::sevenSegmentSection()
{
    auto *score = display(9, 123456789);
    auto *spin = new QSpinBox;
    spin->setRange(-99999, 999999999);
    // The spin box starts from the display's own value, so both agree before the first edit.
    // valueChanged then drives setWert directly.
    spin->setValue(score->wert());
    connect(spin, &QSpinBox::valueChanged, score, &TKVSiebenSeg2::setWert);

    auto *overlapping = display(4, 1980);
    overlapping->setOverlap(2);
    auto *spread = display(4, 1980);
    spread->setOverlap(-4);
    auto *navy = display(4, 88);
    navy->setBackgroundColor(QColor(4, 10, 40));
    // Built without the helper, so it has positions but neither a digit strip nor a value.
    auto *empty = new TKVSiebenSeg2;
    empty->setStellen(4);

    return row({
        captioned(row({score, spin}, 8), QStringLiteral("9 digits, 123456789 (spin box sets Wert)")),
        captioned(display(4, 0), QStringLiteral("4 digits, 0")),
        captioned(display(4, 12345), QStringLiteral("12345 on 4: 1234")),
        captioned(display(4, -42), QStringLiteral("-42: background")),
        captioned(overlapping, QStringLiteral("Overlap 2")),
        captioned(spread, QStringLiteral("Overlap -4")),
        captioned(navy, QStringLiteral("dark blue background")),
        captioned(empty, QStringLiteral("no strip")),
    });
}

// A static grid built from buttonSnapshot pictures, so all five states are visible at once
// although only one live control could be hovered or focused. Row 0 holds the state names and
// column 0 holds the look names; 4 looks times 5 states gives 20 pictures, and each one builds and
// discards its own button.
QWidget *GalleryWindow::buttonStateSection()
{
    struct Column {
        ButtonState state;
        const char *name;
    };
    const QList<Column> columns = {{ButtonState::Normal, "normal"},   {ButtonState::Hover, "hover"},
                                   {ButtonState::Pressed, "pressed"}, {ButtonState::Focused, "focused"},
                                   {ButtonState::Disabled, "disabled"}};
    struct Line {
        ButtonLook look;
        const char *name;
    };
    const QList<Line> lines = {
        {{true, false, QColor(0, 0xFF, 0), QStringLiteral("OK")}, "new style, lime"},
        {{true, false, QColor(0xFF, 0xFF, 0), QStringLiteral("&Hochladen")}, "new style, yellow"},
        {{false, false, QColor(0xFF, 0, 0), QStringLiteral("&Löschen")}, "classic"},
        {{false, true, QColor(0, 0x80, 0x80), QStringLiteral("Proxy")}, "classic, Schatten"},
    };

    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(2);
    for (int c = 0; c < columns.size(); ++c)
        layout->addWidget(new QLabel(QString::fromLatin1(columns[c].name)), 0, c + 1, Qt::AlignCenter);
    for (int r = 0; r < lines.size(); ++r) {
        layout->addWidget(new QLabel(QString::fromLatin1(lines[r].name)), r + 1, 0);
        for (int c = 0; c < columns.size(); ++c) {
            auto *picture = new QLabel;
            picture->setPixmap(buttonSnapshot(lines[r].look, columns[c].state));
            layout->addWidget(picture, r + 1, c + 1);
        }
    }
    // The column after the last picture (index 6 for five states) soaks up extra width, so the
    // grid stays packed to the left.
    layout->setColumnStretch(columns.size() + 1, 1);
    return grid;
}

QWidget *GalleryWindow::liveButtonSection()
{
    // Created before any button, because each button's click handler captures this and writes the
    // button's object name into this label.
    m_lastClick = new QLabel(QStringLiteral("Click a button, or press Enter / Escape / Alt+L."));
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(QStringLiteral("Enter here presses OK"));
    edit->setFixedWidth(170);

    auto makeButton = [this](const QString &name, const QString &caption, const QColor &colour, bool newStyle) {
        auto *button = new TKVButton;
        button->setObjectName(name);
        button->setCaption(caption);
        button->setColor(colour);
        button->setNewStyle(newStyle);
        connect(button, &TKVButton::clicked, this,
                [this, name] { m_lastClick->setText(QStringLiteral("Clicked: ") + name); });
        return button;
    };
    // setDefault and setCancel are what the hint's Enter and Escape refer to. The "&" in the third
    // caption gives the Alt+L from the same hint.
    auto *ok = makeButton(QStringLiteral("KVButton1"), QStringLiteral("OK"), QColor(0, 0xFF, 0), true);
    ok->setDefault(true);
    auto *cancel = makeButton(QStringLiteral("KVButton2"), QStringLiteral("Abbrechen"), QColor(0xFF, 0xFF, 0), true);
    cancel->setCancel(true);
    auto *erase = makeButton(QStringLiteral("KVButton3"), QStringLiteral("&Löschen"), Qt::red, true);
    auto *off = makeButton(QStringLiteral("KVButton4"), QStringLiteral("Aus"), QColor(0, 0x80, 0x80), true);
    off->setEnabled(false);
    auto *classic = makeButton(QStringLiteral("KVButton5"), QStringLiteral("Klassisch"), QColor(0, 0x80, 0x80), false);
    classic->setSchatten(true);
    // Not made by makeButton, so it has no caption and no click connection. Its caption note says
    // it shows its object name instead.
    auto *placeholder = new TKVButton;
    placeholder->setObjectName(QStringLiteral("KVButton6"));
    placeholder->setNewStyle(true);
    placeholder->setColor(QColor(0xC0, 0xDC, 0xFF));
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row({edit, ok, cancel, erase, off, classic,
                           captioned(placeholder, QStringLiteral("no caption: its name"))},
                          10));
    layout->addWidget(m_lastClick);
    return box;
}

QWidget *GalleryWindow::verticalLabelSection()
{
    // Every label is fixed to 210 px high, so the three styles and the colour variants are
    // compared on the same length.
    auto vertical = [](const QString &caption, TLabel90::tstil style) {
        auto *label = new TLabel90;
        label->setCaption(caption);
        label->setStyle(style);
        label->setFixedHeight(210);
        return label;
    };
    auto *plain = vertical(QStringLiteral(" Plain"), TLabel90::Bottom);
    plain->setAniniation(false);
    plain->setBgColor(QColor(0, 0, 0x80));
    auto *bold = vertical(QStringLiteral("Bold"), TLabel90::Center);
    QFont boldFont = bold->font();
    boldFont.setBold(true);
    bold->setFont(boldFont);
    bold->setFontColor(Qt::white);
    bold->setBgColor(QColor(0x80, 0, 0));
    // An empty caption paired with an object name; this is the case captioned "empty".
    auto *unnamed = vertical(QString(), TLabel90::Center);
    unnamed->setObjectName(QStringLiteral("Label902"));
    unnamed->setBgColor(QColor(0, 0x80, 0));

    return row({captioned(vertical(QStringLiteral(" Bottom"), TLabel90::Bottom), QStringLiteral("Bottom")),
                captioned(vertical(QStringLiteral("Center"), TLabel90::Center), QStringLiteral("Center")),
                captioned(vertical(QStringLiteral("sTop"), TLabel90::sTop), QStringLiteral("sTop")),
                captioned(plain, QStringLiteral("plain")), captioned(bold, QStringLiteral("bold")),
                captioned(unnamed, QStringLiteral("empty"))},
               12);
}

// Three panels at fixed sizes: one with a 1-pixel border and a caption, one with a thick coloured
// border carrying a button, and one that never gets setTexturbild.
QWidget *GalleryWindow::texturePanelSection()
{
    auto *textured = new TTexturpanel;
    textured->setTexturbild(m_texture);
    textured->setCaption(QStringLiteral("Caption"));
    textured->setFixedSize(200, 96);
    textured->setRand(true);

    auto *thick = new TTexturpanel;
    thick->setTexturbild(m_texture);
    thick->setRand(true);
    thick->setRanddicke(8);
    thick->setRandFarbe(QColor(0, 0x80, 0x80));
    thick->setFixedSize(200, 96);
    // The button is the panel's child but sits in no layout; move(40, 37) places it in the panel's
    // coordinates.
    auto *onPanel = new TKVButton(thick);
    onPanel->setNewStyle(true);
    onPanel->setCaption(QStringLiteral("On the panel"));
    onPanel->setColor(QColor(0xFF, 0xA0, 0x40));
    onPanel->move(40, 37);

    auto *bare = new TTexturpanel;
    bare->setCaption(QStringLiteral("no texture"));
    bare->setFixedSize(140, 96);

    return row({captioned(textured, QStringLiteral("texture, 1-pixel border, caption")),
                captioned(thick, QStringLiteral("Randdicke 8, a button on it")),
                captioned(bare, QStringLiteral("without texture"))});
}

QWidget *GalleryWindow::hyperlinkSection()
{
    auto *link = new THyperLink(QStringLiteral("www.example.com"));
    link->setUrl(QStringLiteral("https://www.example.com"));
    auto *hovered = new THyperLink(QStringLiteral("www.example.com"));
    hovered->setUrl(QStringLiteral("https://www.example.com"));
    // A synthetic enter event, sent once while the gallery is built, makes this link show its
    // hovered look without the mouse over it.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(hovered, &enter);
    // No URL is set, which is the case its caption describes for a click.
    auto *missing = new THyperLink(QStringLiteral("no address"));
    return row({captioned(link, QStringLiteral("opens the browser")),
                captioned(hovered, QStringLiteral("mouse over it")),
                captioned(missing, QStringLiteral("click: no URL message"))});
}
