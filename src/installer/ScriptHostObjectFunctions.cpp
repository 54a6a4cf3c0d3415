// The functions on existing controls (captions, check states, progress, fonts, colours, docking,
// handlers, lists, pictures), print and rgb. An object of a kind a function does not list is
// left unchanged, except where a wrong kind is an error (print, setImage, setListBoxArray).
#include "ControlDocking.h"
#include "ScriptControlText.h"
#include "ScriptControlsHost.h"
#include "ScriptHost.h"
#include "ScriptHostError.h"
#include "platform/MessageService.h"
#include "xml.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The shared empty result; returning it lets each void handler's lambda deduce
// std::optional<TCValue>.
std::optional<TCValue> nothing()
{
    return std::nullopt;
}

// This builds the error but does not throw it; the caller does. The message names the object, the
// expected kind and the kind it really is.
ScriptHostError wrongKind(const QByteArray &name, QObject *object, const QString &expected)
{
    return ScriptHostError(QStringLiteral("„%1“ ist kein %2, sondern ein Objekt der Art %3.")
                               .arg(decodeScriptText(name), expected, controlKindName(controlKind(object))));
}

// The script's colour 0x00BBGGRR; the high byte is not used.
QColor scriptColor(qint32 color)
{
    // For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33. The rgb handler below
    // packs colours in the same layout, so rgb(0x99, 0x66, 0x33) produces exactly this value.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without autoFillBackground, a label or panel would not paint the palette's Window colour,
    // and the colour change would not show.
    widget->setAutoFillBackground(true);
}

void setCaptionOf(QObject *object, const QByteArray &caption)
{
    // The caption is decoded once for the Qt controls, but labels and hyperlinks receive the raw
    // bytes through setLabelCaption.
    const QString text = decodeScriptText(caption);
    switch (controlKind(object)) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: static_cast<QAbstractButton *>(object)->setText(text); break;
    // Setting the text sends textChanged, which calls the edit's change handler.
    case ControlKind::TextEdit: static_cast<QLineEdit *>(object)->setText(text); break;
    case ControlKind::Panel: static_cast<ScriptPanel *>(object)->setCaption(text); break;
    case ControlKind::Label:
    case ControlKind::HyperLink: setLabelCaption(static_cast<QLabel *>(object), caption); break;
    // Every other kind keeps its text, forms and list boxes included.
    default: break;
    }
}

// getCaption: the text of a text edit, and the caption of every other control that has one
// (button, check box, radio button, label, hyperlink, panel, the title of a form); empty for
// objects without caption (text field, list box, progress bar, image).
QByteArray captionOf(QObject *object)
{
    switch (controlKind(object)) {
    case ControlKind::TextEdit: return scriptTextOf(static_cast<QLineEdit *>(object)->text());
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return scriptTextOf(static_cast<QAbstractButton *>(object)->text());
    case ControlKind::Label:
    case ControlKind::HyperLink: return labelCaption(static_cast<QLabel *>(object));
    case ControlKind::Panel: return scriptTextOf(static_cast<ScriptPanel *>(object)->caption());
    case ControlKind::Form: return scriptTextOf(static_cast<QWidget *>(object)->windowTitle());
    default: return QByteArray();
    }
}

void setCheckedOf(QObject *object, bool checked)
{
    // Only check boxes and radio buttons have a check state. Any other kind is left as it is.
    const ControlKind kind = controlKind(object);
    if (kind != ControlKind::CheckBox && kind != ControlKind::RadioButton)
        return;
    auto *button = static_cast<QAbstractButton *>(object);
    // Checking a button, or unchecking one that is not in an exclusive group, is passed straight
    // to Qt.
    if (checked || !button->autoExclusive()) {
        button->setChecked(checked);
        return;
    }
    // Qt refuses to uncheck the checked button of a radio group; scripts may.
    button->setAutoExclusive(false);
    button->setChecked(false);
    // Exclusivity is restored at once, so user clicks still switch within the group. Until the
    // next check, no button of the group is checked.
    button->setAutoExclusive(true);
}

void setFontStyleOf(QLabel *label, const QByteArray &style)
{
    QFont font = label->font();
    // Only the exact, case-sensitive text "Bold" makes the font bold. Italic, underline and
    // strike-out are always cleared, so "Italic" or "bold" both give a plain font.
    font.setBold(style == "Bold");
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    label->setFont(font);
}

void loadPictureFromPackage(ControlsHost &controls, ScriptImage *image, const QByteArray &imageName)
{
    const TXML &package = controls.package();
    const int count = package.CountElements("xml.binfiles.file");
    // Package elements are numbered from 1. For example, a count of 3 checks file[1] to file[3].
    // The first matching id wins, and no match leaves the picture unchanged.
    for (int i = 1; i <= count; ++i) {
        const QByteArray entry = "xml.binfiles.file[" + QByteArray::number(i) + "]";
        if (package.GetString(entry + ".id") == imageName) {
            image->setPicture(package.GetBitmap(entry + ".bin"));
            return;
        }
    }
}

void wireDoubleClick(ControlsHost &controls, QListWidget *list)
{
    // Wired once, however often the handler is set.
    if (list->property("kvDoubleClickWired").toBool())
        return;
    list->setProperty("kvDoubleClickWired", true);
    // The connection uses the controls host as its context, so it ends when that host goes.
    // Because the list is wired only once, later calls only replace entry->Handler.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &controls, [&controls, list] { controls.ObjectEvent(list); });
}

} // namespace

void installObjectFunctions(ScriptHost &host, ControlsHost &controls)
{
    host.setHandler("setCaption", [&controls](TCVarStack &args) {
        // An unknown name makes the call do nothing.
        if (QObject *object = controls.named(args))
            setCaptionOf(object, controls.text(args, "caption"));
        return nothing();
    });
    host.setHandler("getCaption", [&controls](TCVarStack &args) -> std::optional<TCValue> {
        QObject *object = controls.named(args);
        // An unknown name, or an object without a caption, gives the empty string.
        return NewStringData(object ? captionOf(object) : QByteArray());
    });
    host.setHandler("setEnabled", [&controls](TCVarStack &args) {
        QObject *object = controls.named(args);
        const ControlKind kind = controlKind(object);
        // Only buttons, check boxes and radio buttons change. Other kinds keep their enabled
        // state.
        if (kind == ControlKind::Button || kind == ControlKind::CheckBox || kind == ControlKind::RadioButton)
            static_cast<QWidget *>(object)->setEnabled(controls.flag(args, "enabled"));
        return nothing();
    });
    host.setHandler("setChecked", [&controls](TCVarStack &args) {
        if (QObject *object = controls.named(args))
            setCheckedOf(object, controls.flag(args, "checked"));
        return nothing();
    });
    host.setHandler("isChecked", [&controls](TCVarStack &args) -> std::optional<TCValue> {
        QObject *object = controls.named(args);
        const ControlKind kind = controlKind(object);
        // An unknown name, or a control that cannot be checked, gives false.
        const bool checked = (kind == ControlKind::CheckBox || kind == ControlKind::RadioButton) &&
                             static_cast<QAbstractButton *>(object)->isChecked();
        return NewBoolData(checked);
    });
    host.setHandler("setProgress", [&controls](TCVarStack &args) {
        if (auto *bar = qobject_cast<QProgressBar *>(controls.named(args))) {
            // Qt ignores a value outside the range; the bar shows the nearest end instead.
            bar->setValue(std::clamp(controls.number(args, "progress"), bar->minimum(), bar->maximum()));
        }
        return nothing();
    });
    host.setHandler("setWordWrap", [&controls](TCVarStack &args) {
        QObject *object = controls.named(args);
        // Only label kinds take word wrap; other controls ignore the call.
        if (isLabelKind(controlKind(object)))
            static_cast<QLabel *>(object)->setWordWrap(controls.flag(args, "ww"));
        return nothing();
    });
    host.setHandler("setFontStyle", [&controls](TCVarStack &args) {
        QObject *object = controls.named(args);
        if (isLabelKind(controlKind(object)))
            setFontStyleOf(static_cast<QLabel *>(object), controls.text(args, "style"));
        return nothing();
    });
    host.setHandler("setColor", [&controls](TCVarStack &args) {
        QObject *object = controls.named(args);
        const ControlKind kind = controlKind(object);
        // Only labels, hyperlinks and panels get a background colour.
        if (isLabelKind(kind) || kind == ControlKind::Panel)
            setBackground(static_cast<QWidget *>(object), scriptColor(controls.number(args, "color")));
        return nothing();
    });
    host.setHandler("setPanelBorders", [&controls](TCVarStack &args) {
        if (auto *panel = qobject_cast<ScriptPanel *>(controls.named(args)))
            panel->setBorders(false);
        return nothing();
    });
    host.setHandler("setAlign", [&controls](TCVarStack &args) {
        QObject *object = controls.named(args);
        const ControlKind kind = controlKind(object);
        const qint32 align = controls.number(args, "align");
        // Only images and panels dock. The align value is cast to DockSide only after isDockSide
        // accepts it; a value such as 7 changes nothing.
        if ((kind == ControlKind::Image || kind == ControlKind::Panel) && isDockSide(align))
            dockControl(static_cast<QWidget *>(object), static_cast<DockSide>(align));
        return nothing();
    });
    host.setHandler("setClickHandler", [&controls](TCVarStack &args) {
        // The entry is looked up in the object table by name, and the handler name is cut by
        // cutString. This handler and setDoubleClickHandler write the same Handler field, so the
        // later call replaces the other's handler.
        if (TCObjectEntry *entry = controls.objects().findByName(controls.text(args, "name")))
            entry->Handler = cutString(controls.text(args, "ch"));
        return nothing();
    });
    host.setHandler("setDoubleClickHandler", [&controls](TCVarStack &args) {
        if (TCObjectEntry *entry = controls.objects().findByName(controls.text(args, "name"))) {
            entry->Handler = cutString(controls.text(args, "dch"));
            // Only list widgets get their double-click signal wired. For any other control, the
            // name is only stored.
            if (auto *list = qobject_cast<QListWidget *>(entry->Instance))
                wireDoubleClick(controls, list);
        }
        return nothing();
    });
    host.setHandler("setListBoxArray", [&controls](TCVarStack &args) {
        const QByteArray name = controls.text(args, "name");
        QObject *object = controls.instanceNamed(name);
        // An unknown name is ignored before the array or the kind is looked at.
        if (!object)
            return nothing();
        TCInterpreterEx &in = controls.interpreter();
        const int count = in.GetArraySize(args, "array");
        // An empty array returns before the kind check, so passing it to a control that is not a
        // list box is not an error.
        if (count < 1)
            return nothing();
        auto *list = qobject_cast<QListWidget *>(object);
        if (!list)
            throw wrongKind(name, object, QStringLiteral("Listenfeld"));
        // Elements 1 to count are appended after the items already in the list, which are kept.
        for (int i = 1; i <= count; ++i)
            list->addItem(decodeScriptText(in.GetVarText(args, "array", i)));
        return nothing();
    });
    host.setHandler("getListBoxCurrentItem", [&controls](TCVarStack &args) -> std::optional<TCValue> {
        auto *list = qobject_cast<QListWidget *>(controls.named(args));
        // A control that is not a list box returns no value at all, rather than an empty string.
        if (!list)
            return std::nullopt;
        // Nothing selected: the empty string.
        const QListWidgetItem *item = list->currentRow() >= 0 ? list->currentItem() : nullptr;
        return NewStringData(item ? scriptTextOf(item->text()) : QByteArray());
    });
    host.setHandler("print", [&controls](TCVarStack &args) {
        showMessage({QString(), QStringLiteral("cool gell"), MessageIcon::None, MessageButtons::Ok});
        const QByteArray name = controls.text(args, "textfield");
        // An unknown name is ignored, but a control of the wrong kind ends the run.
        QObject *object = controls.instanceNamed(name);
        if (!object)
            return nothing();
        auto *field = qobject_cast<QPlainTextEdit *>(object);
        if (!field)
            throw wrongKind(name, object, QStringLiteral("Textfeld"));
        field->appendPlainText(decodeScriptText(controls.text(args, "s1")));
        return nothing();
    });
    host.setHandler("setImage", [&controls](TCVarStack &args) {
        const QByteArray name = controls.text(args, "name");
        QObject *object = controls.instanceNamed(name);
        if (!object)
            return nothing();
        auto *image = qobject_cast<ScriptImage *>(object);
        if (!image)
            throw wrongKind(name, object, QStringLiteral("Bild"));
        const QString file = decodeScriptText(controls.text(args, "file"));
        QImage picture;
        // Only the BMP format is tried, and the file name is the decoded script text.
        if (!picture.load(file, "BMP")) {
            // The script goes on; the picture stays as it was.
            showError(QStringLiteral("Fehler"),
                      QStringLiteral("setImage: Das Bild „%1“ konnte nicht geladen werden.").arg(file));
            return nothing();
        }
        image->setPicture(picture);
        return nothing();
    });
    host.setHandler("setPictureFromXML", [&controls](TCVarStack &args) {
        // Any other kind of object, or an unknown name, is left unchanged.
        if (auto *image = qobject_cast<ScriptImage *>(controls.named(args)))
            loadPictureFromPackage(controls, image, controls.text(args, "imagename"));
        return nothing();
    });
    host.setHandler("rgb", [&controls](TCVarStack &args) -> std::optional<TCValue> {
        const qint32 r = controls.number(args, "r") & 0xFF;
        const qint32 g = controls.number(args, "g") & 0xFF;
        const qint32 b = controls.number(args, "b") & 0xFF;
        // Each part is masked to 8 bits, so r = 300 counts as 44. For example, rgb(255, 128, 0)
        // gives 255 | 128 << 8 = 33023.
        return NewIntData(r | (g << 8) | (b << 16));
    });
}
