// The functions on forms (showModal, showUnmodal, closeForm, centerForm, repaint), freeObject and
// showFolderDialog: the calls that show windows and wait for them.
#include "ScriptControlText.h"
#include "ScriptControlsHost.h"
#include "ScriptHost.h"
#include "ScriptHostError.h"
#include "kvOrdnerDialog.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

std::optional<TCValue> nothing()
{
    return std::nullopt;
}

// The form named by the argument `name`; null when the name matches nothing. Any other kind of
// object is an error of the calling function.
ScriptForm *formNamed(ControlsHost &controls, TCVarStack &args)
{
    const QByteArray name = controls.text(args, "name");
    QObject *object = controls.instanceNamed(name);
    if (!object)
        return nullptr;
    if (auto *form = qobject_cast<ScriptForm *>(object))
        return form;
    throw ScriptHostError(QStringLiteral("„%1“ ist kein Formular, sondern ein Objekt der Art %2.")
                              .arg(decodeScriptText(name), controlKindName(controlKind(object))));
}

} // namespace

void installFormFunctions(ScriptHost &host, ControlsHost &controls)
{
    host.setHandler("showModal", [&controls](TCVarStack &args) {
        ScriptForm *form = formNamed(controls, args);
        if (!form)
            return nothing();
        if (controls.isModal(form)) {
            throw ScriptHostError(QStringLiteral("Das Formular „%1“ wird bereits modal angezeigt.")
                                      .arg(decodeScriptText(controls.text(args, "name"))));
        }
        controls.runModal(form);
        return nothing();
    });
    host.setHandler("showUnmodal", [&controls](TCVarStack &args) {
        if (ScriptForm *form = formNamed(controls, args)) {
            form->show();
            form->raise();
        }
        return nothing();
    });
    host.setHandler("closeForm", [&controls](TCVarStack &args) {
        // Hiding ends the form's modal loop, if it has one, once the running event is over.
        if (ScriptForm *form = formNamed(controls, args))
            form->hide();
        return nothing();
    });
    host.setHandler("centerForm", [&controls](TCVarStack &args) {
        if (ScriptForm *form = formNamed(controls, args)) {
            const QScreen *screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
            if (screen) {
                QRect frame = form->frameGeometry();
                frame.moveCenter(screen->availableGeometry().center());
                form->move(frame.topLeft());
            }
        }
        return nothing();
    });
    host.setHandler("repaint", [&controls](TCVarStack &args) {
        if (auto *form = qobject_cast<ScriptForm *>(controls.named(args)))
            form->repaint();
        return nothing();
    });
    host.setHandler("freeObject", [&controls](TCVarStack &args) {
        if (QObject *object = controls.named(args))
            controls.freeObject(object);
        return nothing();
    });
    host.setHandler("showFolderDialog", [&controls](TCVarStack &) -> std::optional<TCValue> {
        TKVOrdnerDialog &dialog = controls.folderDialog();
        dialog.Title = QStringLiteral("Zielordner wählen");
        dialog.AllowNewDir = true;
        if (!dialog.Execute())
            return NewStringData(QByteArray());
        return NewStringData(scriptTextOf(dialog.Directory));
    });
}
