// The windows and controls that install scripts make, and how the host tells their kinds apart.
// Plain Qt controls serve where they behave as scripts expect; forms, panels and images have
// small classes of their own.
#pragma once

#include "widgets/ClickTracker.h"

#include <QFrame>
#include <QImage>
#include <QWidget>

// A script's form: a top-level window of fixed size with close and minimise buttons only.
// Closing it hides it; the object stays and can be shown again.
class ScriptForm : public QWidget {
    Q_OBJECT

public:
    ScriptForm();

signals:
    // The form was hidden (closed by the user, closeForm, or freed); not sent for minimising.
    void hidden();

protected:
    void hideEvent(QHideEvent *event) override;
};

// A panel: a raised frame with its caption drawn in the middle, behind its controls.
class ScriptPanel : public QFrame {
    Q_OBJECT

public:
    explicit ScriptPanel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // Without borders the panel is a flat area.
    void setBorders(bool borders);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};

// An image: a picture drawn unscaled from the top-left corner, empty at first; a left click
// on it is reported.
class ScriptImage : public QWidget {
    Q_OBJECT

public:
    explicit ScriptImage(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    // Keeps its own copy of the picture; a null image empties it.
    void setPicture(const QImage &picture);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    ClickTracker m_click;
};

enum class ControlKind {
    Other,
    Form,
    Panel,
    Button,
    CheckBox,
    RadioButton,
    Image,
    Label,       // a plain label
    HyperLink,   // a hyperlink label: a label too, for every function that takes labels
    ListBox,
    ProgressBar,
    TextField,   // multi-line
    TextEdit,    // single-line
};

ControlKind controlKind(const QObject *object);
inline bool isLabelKind(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::HyperLink;
}
// A control that can hold other controls: everything but labels, hyperlinks and images.
inline bool canHoldControls(ControlKind kind)
{
    return !isLabelKind(kind) && kind != ControlKind::Image && kind != ControlKind::Other;
}
// The German word for the kind, for error texts ("Beschriftung", "Bild", ...).
QString controlKindName(ControlKind kind);
