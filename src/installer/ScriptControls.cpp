// The windows and controls that install scripts make.
#include "ScriptControls.h"

#include "widgets/Hyperlink.h"

#include <QCheckBox>
#include <QHideEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

// There is no parent, so the form is a top-level window. With CustomizeWindowHint, only the listed
// hints apply, which leaves out the maximise button.
ScriptForm::ScriptForm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
}

void ScriptForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The window system hides a minimised window spontaneously; that is no closing.
    if (!event->spontaneous())
        emit hidden();
}

ScriptPanel::ScriptPanel(QWidget *parent) : QFrame(parent)
{
    setBorders(true);
}

void ScriptPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void ScriptPanel::setBorders(bool borders)
{
    // Either way the line width is reset to 1, so switching the borders back on restores the same
    // raised frame.
    setFrameStyle(borders ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    setLineWidth(1);
}

void ScriptPanel::paintEvent(QPaintEvent *event)
{
    // The base class draws the frame first and the caption goes on top inside it. Child controls
    // paint after their parent, which leaves the caption behind them.
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // TextSingleLine draws the caption on one line, centred in the area inside the frame.
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}

ScriptImage::ScriptImage(QWidget *parent) : QWidget(parent)
{
}

void ScriptImage::setPicture(const QImage &picture)
{
    // copy() gives the widget its own data instead of sharing the caller's image.
    m_picture = picture.copy();
    update();
}

void ScriptImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // The picture is not scaled. A picture larger than the widget is cut off at its edges, and a
    // smaller one leaves the rest unpainted.
    painter.drawImage(0, 0, m_picture);
}

void ScriptImage::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void ScriptImage::mouseReleaseEvent(QMouseEvent *event)
{
    // clicked is emitted only when m_click.release accepts the release against the widget's own
    // rectangle, after the press recorded above.
    if (m_click.release(event, rect()))
        emit clicked();
}

ControlKind controlKind(const QObject *object)
{
    // A null object, like any class not tested below, is Other.
    if (!object)
        return ControlKind::Other;
    // The first match decides. THyperLink is tested before QLabel, so a hyperlink gets its own
    // kind even if it is also a QLabel. QPlainTextEdit maps to TextField and QLineEdit to
    // TextEdit.
    if (qobject_cast<const ScriptForm *>(object))
        return ControlKind::Form;
    if (qobject_cast<const ScriptPanel *>(object))
        return ControlKind::Panel;
    if (qobject_cast<const ScriptImage *>(object))
        return ControlKind::Image;
    if (qobject_cast<const THyperLink *>(object))
        return ControlKind::HyperLink;
    if (qobject_cast<const QLabel *>(object))
        return ControlKind::Label;
    if (qobject_cast<const QPushButton *>(object))
        return ControlKind::Button;
    if (qobject_cast<const QCheckBox *>(object))
        return ControlKind::CheckBox;
    if (qobject_cast<const QRadioButton *>(object))
        return ControlKind::RadioButton;
    if (qobject_cast<const QListWidget *>(object))
        return ControlKind::ListBox;
    if (qobject_cast<const QProgressBar *>(object))
        return ControlKind::ProgressBar;
    if (qobject_cast<const QPlainTextEdit *>(object))
        return ControlKind::TextField;
    if (qobject_cast<const QLineEdit *>(object))
        return ControlKind::TextEdit;
    return ControlKind::Other;
}

QString controlKindName(ControlKind kind)
{
    // Other, and any value not listed, falls through to the generic word "Objekt".
    switch (kind) {
    case ControlKind::Form: return QStringLiteral("Formular");
    case ControlKind::Panel: return QStringLiteral("Panel");
    case ControlKind::Button: return QStringLiteral("Schaltfläche");
    case ControlKind::CheckBox: return QStringLiteral("Kontrollkästchen");
    case ControlKind::RadioButton: return QStringLiteral("Optionsfeld");
    case ControlKind::Image: return QStringLiteral("Bild");
    case ControlKind::Label: return QStringLiteral("Beschriftung");
    case ControlKind::HyperLink: return QStringLiteral("Hyperlink");
    case ControlKind::ListBox: return QStringLiteral("Listenfeld");
    case ControlKind::ProgressBar: return QStringLiteral("Fortschrittsbalken");
    case ControlKind::TextField: return QStringLiteral("Textfeld");
    case ControlKind::TextEdit: return QStringLiteral("Eingabefeld");
    case ControlKind::Other: break;
    }
    return QStringLiteral("Objekt");
}
