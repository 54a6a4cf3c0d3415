// The main window: its components, creation, first showing, layout, keys and closing.
#include "UnitMain.h"

#include "BossKey.h"
#include "CoverForm.h"
#include "FileDialogCompletion.h"
#include "KeyboardPlay.h"
#include "MainActions.h"
#include "MainInput.h"
#include "MenuBarStyle.h"
#include "PaintBox.h"
#include "game/BoardGeometry.h"
#include "StatusDisplays.h"
#include "WindowPlacement.h"
#include "WindowZoom.h"
#include "platform/Guid.h"
#include "services/ProductInfo.h"
#include "services/multilang.h"
#include "services/settings.h"
#include "widgets/KVSiebenSeg2.h"
#include "widgets/label90.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTimer>
#include <QToolTip>

namespace {

const QColor WindowGrey(82, 82, 82);
// The title strip's width; both the paint area's width and the resize arithmetic work from it.
constexpr int TitleStripWidth = 25;
constexpr int PaintBoxLeft = 31;
constexpr int PaintBoxTop = 8;
constexpr int ShownClientWidth = 1016;   // a 1024-pixel window without its frame
// Also the title strip's height until FormResize stretches it to the client area.
constexpr int MinimumClientHeight = 433;

} // namespace

TformMain::TformMain(QWidget *parent) : QMainWindow(parent), Colour1(DefaultColour1), Colour2(DefaultColour2)
{
    // m_game is built with m_drawing before m_view exists, so the view is handed to the drawing
    // only here.
    m_drawing.setBoardView(&m_view);
    setObjectName(QStringLiteral("formMain"));
    setWindowTitle(QStringLiteral("Orelode ") + QLatin1String(ProgramVersion));
    // System menu and minimise only: without the customise hint the window manager adds its
    // default buttons, maximise among them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The order counts: connectActions needs the actions made in createComponents, and FormCreate
    // starts the timers only after every component their handlers reach exists.
    createComponents();
    createTimers();
    connectActions();
    FormCreate();
}

TformMain::~TformMain()
{
    // Only the cover form is deleted by hand; widgets made with this window or its client area as
    // parent go with them.
    delete CoverForm;
}

void TformMain::createComponents()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Without auto-fill the palette's grey would not be painted behind the children.
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, WindowGrey);
    client->setPalette(palette);
    setCentralWidget(client);
    // The client area never shrinks below the shown width of 1016 pixels and a height of 433.
    client->setMinimumSize(ShownClientWidth, MinimumClientHeight);
    resize(DesignedWindowWidth, DesignedWindowHeight);

    Label901 = new TLabel90(client);
    Label901->setObjectName(QStringLiteral("Label901"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(24);  // a 24-pixel cell: the strip is as wide as the caption is high
    Label901->setFont(titleFont);
    Label901->setFontColor(QColor(0xC0, 0xC0, 0xC0));
    Label901->setBgColor(QColor(0x80, 0x80, 0x80));
    Label901->setStyle(TLabel90::Bottom);
    Label901->setAniniation(true);
    Label901->setCaption(QStringLiteral(" Orelode"));
    Label901->setGeometry(0, 0, TitleStripWidth, MinimumClientHeight);

    PaintBox1 = new TPaintBox(client);
    // A first width only; FormShow replaces it with the shown width less the title strip and 14
    // pixels.
    PaintBox1->setGeometry(PaintBoxLeft, PaintBoxTop, DesignedWindowWidth - TitleStripWidth - 14, DesignedBoardHeight);

    m_displays = std::make_unique<StatusDisplays>(client);
    m_actions = new MainActions(this, menuBar());
    styleMenuBar(menuBar());
    m_bossKey = new BossKey(this);
    connect(m_bossKey, &BossKey::leave, this, &TformMain::LeaveBossMode);

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    // The suffix is added to a typed file name that has none.
    OpenDialog1->setDefaultSuffix(QStringLiteral("ors"));
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    SaveDialog1->setDefaultSuffix(QStringLiteral("ors"));
    // Saved games start out among the user's documents.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    OpenDialog1->setDirectory(documents);
    SaveDialog1->setDirectory(documents);
    closeCompletionWithDialog(OpenDialog1);
    closeCompletionWithDialog(SaveDialog1);
    ColorDialog1 = new QColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);

    // MainInput gets the game and these callbacks in place of the window itself.
    InputWindow window;
    window.playSoundEvent = [this](SoundEvent event) { playSoundEvent(event); };
    window.setDragCursor = [this](bool dragging) {
        if (dragging)
            setCursor(Qt::DragMoveCursor);
        else
            unsetCursor();
    };
    window.showHint = [this](const QString &text, QPoint at) {
        // The hint's point is in paint-area pixels, so it is mapped to the screen for the tooltip.
        QToolTip::showText(PaintBox1->mapToGlobal(at), text, PaintBox1);
    };
    window.hideHint = [] { QToolTip::hideText(); };
    window.paintBoxOrigin = [this] { return PaintBox1->pos(); };
    window.boardSize = [this] { return m_view.size(); };
    m_input = std::make_unique<MainInput>(m_game, std::move(window));
    m_keyboard = std::make_unique<KeyboardPlay>(*m_input, [this](std::optional<CellPos> cell) {
        m_view.setKeyboardCursor(cell);
    });

    connect(PaintBox1, &TPaintBox::mousePressed, this,
            [this](int x, int y, Qt::MouseButton button) { m_input->PaintBox1MouseDown(x, y, button); });
    connect(PaintBox1, &TPaintBox::mouseReleased, this,
            [this](int x, int y, Qt::MouseButton button) { m_input->PaintBox1MouseUp(x, y, button); });
    // The keyboard play hears of each mouse move before the mouse handling does.
    connect(PaintBox1, &TPaintBox::mouseMoved, this, [this](int x, int y) {
        m_keyboard->mouseMoved(QPoint(x, y));
        m_input->PaintBox1MouseMove(x, y);
    });
    connect(PaintBox1, &TPaintBox::mouseLeft, this, [this] { m_input->PaintBox1MouseLeave(); });

    // Passes immediately as true, so each frame of a blocking animation is painted before the
    // animation sleeps.
    m_view.setRepaintHandler([this] { PaintBox1->showFrame(m_view.frame(), true); });
    // When the level banner has run out, the game starts its cash-in.
    m_view.setLevelBannerEndedHandler([this] { m_game.StartCashIn(); });
}

void TformMain::createTimers()
{
    // Each timer is made stopped; FormCreate starts all five.
    auto makeTimer = [this](const char *name, int interval, auto handler) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(name));
        timer->setInterval(interval);
        connect(timer, &QTimer::timeout, this, handler);
        return timer;
    };
    Timer1 = makeTimer("Timer1", AdvanceInterval, [this] { m_game.Timer1Timer(); });
    sequenztimer = makeTimer("sequenztimer", 30, [this] {
        // The pictures are made only in FormShow; until then the overlay and gold-block ticks do
        // nothing.
        if (m_view.hasPictures())
            m_view.sequenztimerTimer();
    });
    abkassiertimer = makeTimer("abkassiertimer", 300, [this] { m_game.CashInTick(); });
    goldblocktimer = makeTimer("goldblocktimer", 100, [this] {
        if (m_view.hasPictures())
            m_game.GoldBlockTick();
    });
    hidetimer = makeTimer("hidetimer", 100, [this] { m_input->hidetimerTimer(); });
}

void TformMain::FormCreate()
{
    // The installation identifier sent with uploaded highscores; made once.
    m_installationId = ReadSetting(QStringLiteral("guid")).trimmed();
    // A missing identifier is made and stored; a failing write is ignored, so the next start would
    // make another.
    if (m_installationId.isEmpty()) {
        m_installationId = createGuid();
        (void)WriteSetting(QStringLiteral("guid"), m_installationId);
    }
    // No stored zoom counts as 100 percent.
    m_zoomInEffect = storedZoom().value_or(100);
    showZoomChoice();
    m_sounds.startUp();
    for (QTimer *timer : {Timer1, sequenztimer, abkassiertimer, goldblocktimer, hidetimer})
        timer->start();
}

void TformMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first showing runs FormShow; a window shown again after minimising keeps its
    // layout.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TformMain::FormShow()
{
    // The bonus icons start empty, with their numbering back at 0.
    m_game.BonusIcons.LastIconId = 0;
    m_game.BonusIcons.clear();

    // Layout: the paint area fills the width beside the title strip; the bar below it.
    centralWidget()->resize(ShownClientWidth, centralWidget()->height());
    // 1016 less the strip's 25 and 14 gives a paint area 977 pixels wide.
    PaintBox1->resize(ShownClientWidth - TitleStripWidth - 14, PaintBox1->height());
    m_displays->layOut(PaintBox1->x(), PaintBox1->y(), PaintBox1->width(), PaintBox1->height());
    // The client area ends 10 pixels below the bar.
    const int clientHeight = m_displays->Shape1->y() + m_displays->Shape1->height() + 10;
    resize(ShownClientWidth, clientHeight + menuBar()->sizeHint().height());

    m_game.seedRandomFromClock();
    m_actions->aSounds->setChecked(m_sounds.isSwitchedOn());
    m_actions->assignShowTimeShortcuts();
    m_highscore.LoadHighscore();

    m_game.setUpIdleBoard();
    // The pictures are made after the layout above, at the paint area's final size and at its
    // device pixel ratio for sharp output on scaled screens.
    m_view.createPictures(PaintBox1->size(), PaintBox1->devicePixelRatioF());
    m_displays->showLevel(m_game.Level);
    m_displays->KVSiebenSeg23->setWert(m_game.ColumnsOfLevel);
    m_displays->KVSiebenSeg22->setWert(m_game.ColumnsDelivered);
    m_game.Busy = false;
    m_view.paint();

    readBackdropSettings();
    decideLanguage();
    // The language must be decided before its texts are applied.
    ApplyLanguage();
    // The menu bar has its titles now, and with them its height.
    resize(ShownClientWidth, m_displays->Shape1->y() + m_displays->Shape1->height() + 10
                                 + menuBar()->sizeHint().height());
    fixSizeAndCentre(this);
    if (m_dialogs.showSplash)
        m_dialogs.showSplash();
    UpdateDisplays();
}

namespace {

// A stored number, or nothing when the setting is empty or not a decimal number.
std::optional<int> decimalSetting(const char *name)
{
    bool ok = false;
    // Base 10 after trimming: " 42 " gives 42, while an empty setting or "abc" gives nothing.
    const int value = ReadSetting(QString::fromLatin1(name)).trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

void TformMain::readBackdropSettings()
{
    // A colour that is not a decimal number (or lies outside the colour range) keeps its default.
    auto readColour = [](const char *name, int &colour) {
        // Only 0 through 0xFFFFFF pass: -1 and 16777216 both keep the default.
        if (const std::optional<int> value = decimalSetting(name); value && *value >= 0 && *value <= 0xFFFFFF)
            colour = *value;
    };
    readColour("higrufarbe1", Colour1);
    readColour("higrufarbe2", Colour2);
    // Only exactly "1" turns the cover on; any other value leaves it off.
    if (ReadSetting(QStringLiteral("higruabdeck")) == QLatin1String("1"))
        aAbdeckenExecute();
}

void TformMain::decideLanguage()
{
    // A stored language other than 1 or 2 counts as none: the chooser asks again.
    const std::optional<int> stored = decimalSetting("sprache");
    // A stored 1 or 2 is used as it stands and is not written again.
    if (stored && (*stored == 1 || *stored == 2)) {
        Language = *stored;
        return;
    }
    // Without a chooser the language is 1, and any choice other than 2 also gives 1; the result is
    // stored so the chooser is not asked next time.
    const int chosen = m_dialogs.chooseLanguage ? m_dialogs.chooseLanguage() : 1;
    Language = chosen == 2 ? 2 : 1;
    (void)WriteSetting(QStringLiteral("sprache"), QString::number(Language));
}

void TformMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TformMain::FormResize()
{
    // A resize can come before the paint area and displays exist; until then there is nothing to
    // lay out.
    if (!m_displays || !PaintBox1)
        return;
    const int clientWidth = centralWidget()->width();
    const int clientHeight = centralWidget()->height();
    // With the bar at x 32 and a client 1016 wide this gives 1016 - 64 + 25 = 977, the width
    // FormShow gave.
    PaintBox1->resize(clientWidth - 2 * m_displays->Shape1->x() + TitleStripWidth, PaintBox1->height());
    // The title strip keeps its width and takes the client area's height.
    Label901->resize(Label901->width(), clientHeight);
    m_displays->followPaintArea(PaintBox1->y(), PaintBox1->width(), PaintBox1->height());
}

void TformMain::keyPressEvent(QKeyEvent *event)
{
    // The arrows, Space and Enter play on the board; FormKeyPress: W advances early.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (m_keyboard->keyPressed(event->key(), event->isAutoRepeat())) {
            event->accept();
            return;
        }
    }
    const QString text = event->text();
    // Keys that give no character or several never reach the game; every key still goes on to the
    // base handler.
    if (text.size() == 1)
        m_game.KeyPressed(text.at(0));
    QMainWindow::keyPressEvent(event);
}

void TformMain::closeEvent(QCloseEvent *event)
{
    // FormCloseQuery: a running game is thrown away only when the player says so.
    if (!m_closingForRestart && !m_game.CanClose()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TformMain::FormClose()
{
    // The timers stop first, so no tick runs while the highscores and settings are written.
    for (QTimer *timer : {Timer1, sequenztimer, abkassiertimer, goldblocktimer, hidetimer})
        timer->stop();
    m_highscore.SaveHighscore();
    (void)WriteSetting(QStringLiteral("higruabdeck"),
                       m_actions->aAbdecken->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    (void)WriteSetting(QStringLiteral("higrufarbe1"), QString::number(Colour1));
    (void)WriteSetting(QStringLiteral("higrufarbe2"), QString::number(Colour2));
    // The cover form is only hidden here; the destructor deletes it.
    if (CoverForm)
        CoverForm->hide();
}

bool TformMain::bossMode() const
{
    // Only the boss key object knows whether boss mode is on.
    return m_bossKey->active();
}
