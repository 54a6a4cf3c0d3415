// The creation family: createForm, createButton, createLabel and the rest. Each makes its object
// without owner, enters it in the object table, sets position and size, places a control into
// the parent that the script names and makes it visible.
#include "ScriptControlText.h"
#include "ScriptControlsHost.h"
#include "ScriptHost.h"
#include "ScriptHostError.h"
#include "widgets/Hyperlink.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

std::optional<TCValue> nothing()
{
    return std::nullopt;
}

QRect geometryOf(ControlsHost &controls, TCVarStack &args)
{
    return QRect(controls.number(args, "x"), controls.number(args, "y"), std::max(0, controls.number(args, "b")),
                 std::max(0, controls.number(args, "h")));
}

// The window a new control goes into: null when the name matches no entry (the control is then
// made but shown nowhere). A label, hyperlink or image cannot hold controls: that is an error.
QWidget *parentFor(ControlsHost &controls, const QByteArray &parentName)
{
    QObject *parent = controls.instanceNamed(parentName);
    if (!parent)
        return nullptr;
    const ControlKind kind = controlKind(parent);
    if (!canHoldControls(kind)) {
        throw ScriptHostError(QStringLiteral("„%1“ ist ein Objekt der Art %2 und kann keine Steuerelemente aufnehmen. "
                                             "Als Elternfenster dienen Formulare und Panels.")
                                  .arg(decodeScriptText(parentName), controlKindName(kind)));
    }
    return qobject_cast<QWidget *>(parent);
}

// Runs the steps every creation function shares around `make`, which builds the control into
// the given parent (or none). The parent argument is called `parentArgument`; `handlerArgument`
// names the event's script function, or is null for controls without event.
template <typename Make>
void createControl(ControlsHost &controls, TCVarStack &args, const char *parentArgument, const char *handlerArgument,
                   Make make)
{
    controls.objects().checkRoom();
    const QByteArray name = controls.text(args, "name");
    const QByteArray handler = handlerArgument ? controls.text(args, handlerArgument) : QByteArray();
    QWidget *parent = parentFor(controls, controls.text(args, parentArgument));
    QWidget *control = make(parent);
    controls.objects().add(control, name, handler);
    control->setGeometry(geometryOf(controls, args));
    // A control without parent would become a window of its own; it stays hidden instead.
    if (parent)
        control->show();
}

// The event runs ObjectEvent with the control as sender; the connection ends with the host.
template <typename Sender, typename Signal>
void wireEvent(ControlsHost &controls, Sender *sender, Signal signal)
{
    QObject::connect(sender, signal, &controls, [&controls, sender] { controls.ObjectEvent(sender); });
}

} // namespace

void installCreationFunctions(ScriptHost &host, ControlsHost &controls)
{
    host.setHandler("createForm", [&controls](TCVarStack &args) {
        controls.objects().checkRoom();
        auto *form = new ScriptForm;
        controls.objects().add(form, controls.text(args, "name"), QByteArray());
        const QRect geometry = geometryOf(controls, args);
        form->setFixedSize(geometry.size());
        form->move(geometry.topLeft());
        form->setWindowTitle(decodeScriptText(controls.text(args, "c")));
        return nothing();
    });
    host.setHandler("createButton", [&controls](TCVarStack &args) {
        createControl(controls, args, "parent", "e", [&](QWidget *parent) {
            auto *button = new QPushButton(decodeScriptText(controls.text(args, "c")), parent);
            wireEvent(controls, button, &QPushButton::clicked);
            return button;
        });
        return nothing();
    });
    host.setHandler("createCheckbox", [&controls](TCVarStack &args) {
        createControl(controls, args, "parent", "e", [&](QWidget *parent) {
            auto *box = new QCheckBox(decodeScriptText(controls.text(args, "c")), parent);
            wireEvent(controls, box, &QCheckBox::clicked);
            return box;
        });
        return nothing();
    });
    host.setHandler("createRadiobutton", [&controls](TCVarStack &args) {
        // Radio buttons with one parent form one group: Qt's auto-exclusive siblings.
        createControl(controls, args, "parent", "e", [&](QWidget *parent) {
            auto *radio = new QRadioButton(decodeScriptText(controls.text(args, "c")), parent);
            wireEvent(controls, radio, &QRadioButton::clicked);
            return radio;
        });
        return nothing();
    });
    host.setHandler("createImage", [&controls](TCVarStack &args) {
        createControl(controls, args, "parent", "e", [&](QWidget *parent) {
            auto *image = new ScriptImage(parent);
            wireEvent(controls, image, &ScriptImage::clicked);
            return image;
        });
        return nothing();
    });
    host.setHandler("createLabel", [&controls](TCVarStack &args) {
        createControl(controls, args, "parent", nullptr, [&](QWidget *parent) {
            auto *label = new QLabel(parent);
            prepareLabel(label);
            setLabelCaption(label, convertLabelLineBreaks(controls.text(args, "c")));
            return label;
        });
        return nothing();
    });
    host.setHandler("createPanel", [&controls](TCVarStack &args) {
        createControl(controls, args, "parent", nullptr, [&](QWidget *parent) {
            auto *panel = new ScriptPanel(parent);
            panel->setCaption(decodeScriptText(controls.text(args, "c")));
            return panel;
        });
        return nothing();
    });
    host.setHandler("createHyperLink", [&controls](TCVarStack &args) {
        createControl(controls, args, "parent", nullptr, [&](QWidget *parent) {
            auto *link = new THyperLink(parent);
            prepareLabel(link);
            setLabelCaption(link, controls.text(args, "c"));
            link->setUrl(decodeScriptText(controls.text(args, "url")));
            return link;
        });
        return nothing();
    });
    host.setHandler("createListBox", [&controls](TCVarStack &args) {
        createControl(controls, args, "p", nullptr, [](QWidget *parent) { return new QListWidget(parent); });
        return nothing();
    });
    host.setHandler("createProgressBar", [&controls](TCVarStack &args) {
        createControl(controls, args, "p", nullptr, [](QWidget *parent) {
            auto *bar = new QProgressBar(parent);
            bar->setRange(0, 100);
            bar->setValue(0);
            return bar;
        });
        return nothing();
    });
    host.setHandler("createTextfield", [&controls](TCVarStack &args) {
        createControl(controls, args, "parent", nullptr, [](QWidget *parent) {
            auto *field = new QPlainTextEdit(parent);
            field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            return field;
        });
        return nothing();
    });
    host.setHandler("createTextedit", [&controls](TCVarStack &args) {
        const bool password = controls.flag(args, "passwd");
        createControl(controls, args, "parent", "e", [&](QWidget *parent) {
            auto *edit = new QLineEdit(parent);
            if (password) {
                edit->setEchoMode(QLineEdit::Password);
                edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));   // '*'
            }
            // Every change of the text, typed or set by setCaption, calls the handler.
            wireEvent(controls, edit, &QLineEdit::textChanged);
            return edit;
        });
        return nothing();
    });
}
