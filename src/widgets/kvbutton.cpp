// The maker's push button: input handling, the Default and Cancel keys, and both looks.
#include "kvbutton.h"

#include "BoxBlur.h"
#include "platform/Clock.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>

namespace {

constexpr int InitialWidth = 120;
constexpr int InitialHeight = 22;
constexpr int DefaultKeyPressMs = 20;   // how long Enter or Escape shows the button pressed
// Each pass is one 3 x 3 box blur over the whole picture; more passes widen the glow and the soft
// rim.
constexpr int BlurPasses = 4;
// Pen width of the black octagon outline; the clip keeps only its inner half.
constexpr int OutlineWidth = 5;

const QColor DisabledFace(0xC0, 0xC0, 0xC0);     // silver
const QColor ShadowColour(200, 0, 0);            // a dark red
const QColor DisabledShadowColour(0x80, 0x80, 0x80);

// The letter after the first single '&' of a caption ("&&" is a literal '&'), or a null QChar.
QChar acceleratorOf(const QString &caption)
{
    // Stopping one short of the end ignores a trailing '&'. For "Save && &Quit" the "&&" pair is
    // skipped and 'Q' is returned; "A&&B" gives a null QChar.
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1);
        ++i;
    }
    return {};
}

bool isPlainOrAlt(Qt::KeyboardModifiers modifiers)
{
    // Ctrl, Meta or any other modifier rules the key out, so Alt+O and plain o match a caption
    // "&Ok" but Ctrl+O does not.
    return (modifiers & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
}

QPen dottedPen(const QColor &colour)
{
    QPen pen(colour, 1);
    // One pixel on, one off at width 1 gives the dotted focus line.
    pen.setDashPattern({1, 1});
    return pen;
}

} // namespace

// A caption still equal to this at the first paint is replaced by the object name.
const QString TKVButton::PlaceholderCaption = QStringLiteral("/*-/");

TKVButton::TKVButton(QWidget *parent)
    : QWidget(parent)
{
    // The placeholder holds no '&', so no shortcut is grabbed yet.
    storeCaption(PlaceholderCaption);
    setFocusPolicy(Qt::StrongFocus);
    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setPointSize(9);
    setFont(captionFont);
    setFontColor(Qt::black);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(InitialWidth, InitialHeight);
    // Enter and Escape reach the window when no control wanted them; the button watches for them.
    qApp->installEventFilter(this);
}

TKVButton::~TKVButton()
{
    qApp->removeEventFilter(this);
}

QPolygon TKVButton::octagon(int width, int height)
{
    // The slanted edges run from a fifth to four fifths of the height with 8-pixel cuts: at 120 x
    // 22 the right side has corners (112,0), (120,4), (120,17) and (112,22).
    const int upper = height / 5;
    const int lower = 4 * height / 5;
    return QPolygon({QPoint(8, 0), QPoint(width - 8, 0), QPoint(width, upper), QPoint(width, lower),
                     QPoint(width - 8, height), QPoint(8, height), QPoint(0, lower), QPoint(0, upper)});
}

// ---- properties -----------------------------------------------------------------------------

void TKVButton::setSchatten(bool shadow)
{
    m_schatten = shadow;
    update();
}

void TKVButton::setCancel(bool cancel)
{
    // Cancel changes nothing visible, so there is no repaint.
    m_cancel = cancel;
}

void TKVButton::setDefault(bool isDefault)
{
    m_default = isDefault;
    update();
}

bool TKVButton::tabStop() const
{
    // Tab reaches only StrongFocus buttons; ClickFocus ones still take the focus when clicked.
    return focusPolicy() == Qt::StrongFocus;
}

void TKVButton::setTabStop(bool tabStop)
{
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TKVButton::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QColor TKVButton::fontColor() const
{
    // The font colour lives only in the palette's ButtonText role.
    return palette().color(QPalette::ButtonText);
}

void TKVButton::setFontColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, color);
    setPalette(colours);
}

void TKVButton::setNewStyle(bool newStyle)
{
    if (m_newStyle == newStyle)
        return;
    m_newStyle = newStyle;
    repaint();
}

void TKVButton::setCaption(const QString &caption)
{
    // An unchanged caption returns before storeCaption, so its shortcut is not released and
    // grabbed again.
    if (m_caption == caption)
        return;
    storeCaption(caption);
    repaint();
}

void TKVButton::storeCaption(const QString &caption)
{
    m_caption = caption;
    // The old letter's shortcut is released first, so only the current caption's letter triggers
    // the button; an id of 0 means none is held.
    if (m_shortcutId != 0)
        releaseShortcut(m_shortcutId);
    // QKeySequence::mnemonic gives Alt plus the letter after '&', or an empty sequence when there
    // is none.
    const QKeySequence accelerator = QKeySequence::mnemonic(caption);
    m_shortcutId = accelerator.isEmpty() ? 0 : grabShortcut(accelerator);
}

void TKVButton::click()
{
    // A disabled button emits nothing, whichever route the click took.
    if (isEnabled())
        emit clicked();
}

// ---- input ----------------------------------------------------------------------------------

bool TKVButton::canTakeFocus() const
{
    return isEnabled() && isVisible();
}

// The classic style shows a held mouse press only while the pointer is over the button; the new
// style shows it wherever the pointer is.
bool TKVButton::looksPressed() const
{
    // A held Space shows the pressed look in both styles, so a keyboard user sees the press
    // that the release will complete, as the classic style and the Enter/Escape press do.
    return m_newStyle ? (m_mouseHeld || m_spaceHeld) : ((m_mouseHeld && m_hover) || m_spaceHeld);
}

void TKVButton::pressDown()
{
    // Marking the click cancelled stops a Space release during this mouse press from clicking;
    // releaseUp clears the mark.
    m_clickCancelled = true;
    m_mouseHeld = true;
    // Hover and focus flags are set before the repaint so the first pressed picture already shows
    // them; the real focus follows.
    m_hover = true;
    m_focused = true;
    repaint();
    setFocus(Qt::MouseFocusReason);
}

void TKVButton::releaseUp()
{
    m_clickCancelled = false;
    m_mouseHeld = false;
    repaint();
}

void TKVButton::enter()
{
    m_hover = true;
    repaint();
}

void TKVButton::leave()
{
    // Leaving with the button held pops it up; the press is lost, so no click follows.
    if (m_mouseHeld || m_spaceHeld)
        releaseUp();
    // Clearing the held flags makes the leave final: moving back in restores no press, and the
    // mouse release then no longer clicks.
    m_mouseHeld = false;
    m_spaceHeld = false;
    m_hover = false;
    repaint();
}

void TKVButton::focusChanged()
{
    // Any focus change drops a held Space and marks the click cancelled, so a Space release does
    // not click until Space is pressed again.
    m_spaceHeld = false;
    m_clickCancelled = true;
    // m_focused can run ahead of hasFocus, since pressDown sets it before the focus arrives; only
    // a difference repaints.
    const bool focused = hasFocus();
    if (focused != m_focused) {
        m_focused = focused;
        repaint();
    }
}

void TKVButton::mousePressEvent(QMouseEvent *event)
{
    // Only an enabled left press holds the button, while mouseDown is emitted for every mouse
    // button.
    if (event->button() == Qt::LeftButton && isEnabled())
        pressDown();
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TKVButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
        return;
    }
    // Read before releaseUp clears it: only a press held by this button and released inside it
    // clicks, after mouseUp has been emitted.
    const bool pressedHere = m_mouseHeld;
    releaseUp();
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
    if (pressedHere && rect().contains(event->position().toPoint()))
        click();
}

void TKVButton::mouseMoveEvent(QMouseEvent *event)
{
    // While the mouse is held the button keeps receiving moves; crossing its edge counts as
    // leaving or entering.
    const bool inside = rect().contains(event->position().toPoint());
    // Once the pointer has left while held, leave has dropped the press, so coming back shows
    // hover only.
    if (inside != m_hover) {
        if (inside)
            enter();
        else
            leave();
    }
    emit mouseMove(event->modifiers(), event->position().toPoint());
}

void TKVButton::enterEvent(QEnterEvent *)
{
    enter();
}

void TKVButton::leaveEvent(QEvent *)
{
    leave();
}

void TKVButton::keyPressEvent(QKeyEvent *event)
{
    // A fresh Space press clears any cancellation left by a mouse press or a focus change.
    if (event->key() == Qt::Key_Space && m_focused && canTakeFocus()) {
        m_spaceHeld = true;
        m_clickCancelled = false;
        repaint();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TKVButton::keyReleaseEvent(QKeyEvent *event)
{
    // The window system repeats a held key as release-and-press pairs; only the real release counts.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && m_focused && canTakeFocus()) {
        m_spaceHeld = false;
        // With the mouse also held, the mouse release decides; Space only changes the look.
        if (m_mouseHeld) {
            repaint();
            return;
        }
        // Read before releaseUp, which clears it.
        const bool cancelled = m_clickCancelled;
        releaseUp();
        if (!cancelled)
            click();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TKVButton::focusInEvent(QFocusEvent *)
{
    focusChanged();
}

void TKVButton::focusOutEvent(QFocusEvent *)
{
    focusChanged();
}

void TKVButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // A disabled button hears nothing more, so it must not stay held down.
        m_mouseHeld = false;
        m_spaceHeld = false;
    }
    QWidget::changeEvent(event);
}

void TKVButton::resizeEvent(QResizeEvent *event)
{
    // Tells the layout that the size hint may have changed with the size.
    updateGeometry();
    QWidget::resizeEvent(event);
}

bool TKVButton::handleDialogKey(const QKeyEvent *event)
{
    const int key = event->key();
    // Return and Enter serve only a Default button, Escape only a Cancel button; Shift, Ctrl or
    // Alt with them leaves the key to others.
    const bool wanted = (m_default && (key == Qt::Key_Return || key == Qt::Key_Enter))
                        || (m_cancel && key == Qt::Key_Escape);
    if (!wanted || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        || !canTakeFocus())
        return false;
    // appClock().sleep holds the pressed look for DefaultKeyPressMs before the click; pressDown
    // also moves the focus here.
    pressDown();
    appClock().sleep(DefaultKeyPressMs);
    releaseUp();
    // pressDown set the hover flag; it is cleared again when the pointer is elsewhere.
    if (m_hover && !underMouse()) {
        m_hover = false;
        repaint();
    }
    click();
    // True makes the filter accept and swallow the key.
    return true;
}

bool TKVButton::handleDialogChar(const QKeyEvent *event)
{
    const QChar accelerator = acceleratorOf(m_caption);
    // Only a single typed character with no modifier beyond Alt, Shift or keypad can match.
    if (accelerator.isNull() || event->text().size() != 1 || !isPlainOrAlt(event->modifiers()))
        return false;
    // Case is ignored: 'o' and 'O' both match the letter of "&Ok".
    if (event->text().at(0).toUpper() != accelerator.toUpper() || !canTakeFocus())
        return false;
    click();
    return true;
}

bool TKVButton::eventFilter(QObject *watched, QEvent *event)
{
    // A key that nobody in the window took arrives at the window itself: the form's dialog keys.
    if (event->type() == QEvent::KeyPress && watched != this && watched == window()) {
        // Every button in the window filters the same key; the first that handles it accepts it,
        // and later filters never see it.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (handleDialogKey(key) || handleDialogChar(key)) {
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TKVButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        // Only this button's grabbed letter is handled here; other shortcuts go on to QWidget.
        if (shortcut->shortcutId() == m_shortcutId) {
            // Two buttons with the same letter: the first press only moves the focus.
            if (shortcut->isAmbiguous())
                setFocus(Qt::ShortcutFocusReason);
            else if (canTakeFocus())
                click();
            // Consumed even when the button cannot take focus, so the letter goes to no other
            // receiver.
            return true;
        }
    }
    return QWidget::event(event);
}

// ---- painting -------------------------------------------------------------------------------

QRect TKVButton::captionRect(const QFontMetrics &metrics, int shift) const
{
    // At 120 x 22 with a 30 x 14 text the caption sits at (45, 4); shift moves it down and right.
    const QSize text = metrics.size(Qt::TextShowMnemonic, m_caption);
    return {(width() - text.width()) / 2 + shift, (height() - text.height()) / 2 + shift,
            text.width(), text.height()};
}

QImage TKVButton::paintNewStyle() const
{
    const int w = width();
    const int h = height();
    const QPolygon outline = octagon(w, h);
    const bool pressed = looksPressed();
    const QFontMetrics metrics(font());

    QImage picture(w, h, QImage::Format_RGB32);
    // The black and the white top half lie outside the octagon; the blur pulls them into its edge
    // for the soft rim.
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.fillRect(0, 0, w, h / 2, Qt::white);
    // From here on painting stays inside the octagon, so the 5-pixel outline shows only its inner
    // half.
    painter.setClipRegion(QRegion(outline));
    painter.fillRect(picture.rect(), isEnabled() ? m_color : DisabledFace);

    QPen pen(Qt::black, OutlineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawPolygon(outline);
    // The highlight line runs along the top edge and drops to the bottom edge while pressed.
    pen.setColor(Qt::white);
    painter.setPen(pen);
    // At y = h the line's centre is below the picture, so pressed shows only the inner half of the
    // pen along the bottom edge.
    const int highlight = pressed ? h : 0;
    painter.drawLine(0, highlight, w, highlight);

    if (m_hover && isEnabled()) {
        // Blurred below, the caption becomes a soft glow.
        painter.setFont(font());
        painter.setPen(fontColor());
        painter.drawText(captionRect(metrics, 0), Qt::TextShowMnemonic, m_caption);
    }
    painter.end();

    // The passes soften the outline, the white band and the hover caption together; everything
    // drawn after them stays sharp.
    for (int pass = 0; pass < BlurPasses; ++pass)
        boxBlur3x3(picture);

    painter.begin(&picture);
    painter.setFont(font());
    painter.setPen(fontColor());
    // The sharp caption moves 2 pixels down and right while pressed.
    painter.drawText(captionRect(metrics, pressed ? 2 : 0), Qt::TextShowMnemonic, m_caption);
    if (m_focused) {
        painter.setPen(dottedPen(Qt::black));
        painter.setBrush(Qt::NoBrush);
        const int upper = h / 5;
        const int lower = 4 * h / 5;
        // The dotted focus outline follows the octagon 2 pixels inside, with corner cuts 12 pixels
        // from the sides.
        painter.drawPolygon(QPolygon({QPoint(12, 2), QPoint(w - 12, 2), QPoint(w - 2, upper),
                                      QPoint(w - 2, lower), QPoint(w - 12, h - 2), QPoint(12, h - 2),
                                      QPoint(2, lower), QPoint(2, upper)}));
    }
    return picture;
}

QImage TKVButton::paintClassicStyle() const
{
    const int w = width();
    const int h = height();
    const bool pressed = looksPressed();
    // Pressed shifts the face and caption one pixel down and right and turns the light bevels
    // black.
    const int s = pressed ? 1 : 0;
    const QFontMetrics metrics(font());

    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    auto bevel = [&painter](const QColor &colour, const QPolygon &shape) {
        painter.setPen(colour);
        painter.setBrush(colour);
        painter.drawPolygon(shape);
    };
    const QColor light = pressed ? Qt::black : Qt::white;
    // Top and left bevels take the light colour; the top one grows one pixel thicker when pressed.
    bevel(light, QPolygon({QPoint(1, 1), QPoint(w - 2, 1), QPoint(w - 2, 3 + s), QPoint(3, 3 + s)}));
    bevel(light, QPolygon({QPoint(1, 1), QPoint(1, h - 2), QPoint(3, h - 2), QPoint(3, 3)}));
    bevel(Qt::black, QPolygon({QPoint(1, h - 2), QPoint(w - 2, h - 2), QPoint(w - 4, h - 4), QPoint(3, h - 4)}));
    bevel(Qt::black, QPolygon({QPoint(w - 2, 1), QPoint(w - 2, h - 2), QPoint(w - 4, h - 4), QPoint(w - 4, 3)}));

    // Pressed, the face grows by one pixel on every side over the black bevels: at 120 x 22 from
    // (3,3)-(115,17) to (2,2)-(116,18).
    painter.fillRect(QRect(QPoint(3 - s, 3 - s), QPoint(w - 5 + s, h - 5 + s)),
                     isEnabled() ? m_color : DisabledFace);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w - 1, h - 1);

    painter.setFont(font());
    if (m_schatten) {
        painter.setPen(isEnabled() ? ShadowColour : DisabledShadowColour);
        // The shadow sits one pixel further down and right and is drawn first, so the caption
        // covers it.
        painter.drawText(captionRect(metrics, s + 1), Qt::TextShowMnemonic, m_caption);
    }
    painter.setPen(fontColor());
    painter.drawText(captionRect(metrics, s), Qt::TextShowMnemonic, m_caption);

    if (m_focused) {
        // The focus frame inverts what lies under it, so it shows on any face colour.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(dottedPen(Qt::white));
        painter.drawRect(3, 3, w - 8, h - 8);
    }
    return picture;
}

void TKVButton::paintEvent(QPaintEvent *)
{
    // storeCaption rather than setCaption, since setCaption would repaint from inside painting;
    // the placeholder gives way to the object name.
    if (m_caption == PlaceholderCaption)
        storeCaption(objectName());
    QPainter painter(this);
    if (m_newStyle) {
        // The corners outside the octagon stay unpainted: the parent shows through.
        painter.setClipRegion(QRegion(octagon(width(), height())));
        painter.drawImage(0, 0, paintNewStyle());
    } else {
        painter.drawImage(0, 0, paintClassicStyle());
    }
}
