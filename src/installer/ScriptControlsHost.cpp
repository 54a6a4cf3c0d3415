// The state the control functions share: events, modal loops, freeing and the kept error.
#include "ScriptControlsHost.h"

#include "script/c_kinds.h"

#include <QEventLoop>
#include <QWidget>

ControlsHost::ControlsHost(TCInterpreterEx &interpreter, const TXML &package, ObjectTable &objects,
                           TKVOrdnerDialog &folderDialog)
    : m_interpreter(interpreter), m_package(package), m_objects(objects), m_folderDialog(folderDialog)
{
}

ControlsHost::~ControlsHost() = default;

QObject *ControlsHost::instanceNamed(const QByteArray &name)
{
    TCObjectEntry *entry = m_objects.findByName(name);
    return entry ? entry->Instance : nullptr;
}

bool ControlsHost::namesAFunction(const QByteArray &handler) const
{
    for (const TCFunction &function : m_interpreter.FunctionTable()) {
        if (function.Name == handler)
            return true;
    }
    return false;
}

// The call `handler("name")`, built once and kept: nodes live as long as their tree.
const TCNode *ControlsHost::eventCall(const QByteArray &handler, const QByteArray &name)
{
    const QByteArray key = handler + '\0' + name;
    if (const TCNode *call = m_calls.value(key))
        return call;
    TCNode *call = m_callNodes.newNode(TCKind::Call, nullptr, handler);
    call->append(m_callNodes.newNode(TCKind::StringLiteral, nullptr, name));
    m_calls.insert(key, call);
    return call;
}

void ControlsHost::ObjectEvent(QObject *sender)
{
    if (m_pending)
        return;
    const TCObjectEntry *entry = m_objects.findByInstance(sender);
    if (!entry || entry->Handler.isEmpty() || !namesAFunction(entry->Handler))
        return;
    // Copies: the handler may free the object or change its entry.
    const QByteArray name = entry->Name;
    const TCNode *call = eventCall(entry->Handler, name);
    m_senders.emplace_back(sender);
    try {
        TCLocalStack stack(m_interpreter);
        stack.add("parameter", NewStringData(name));
        m_interpreter.CallFunction(call, stack.stack());   // the result is discarded
    } catch (...) {
        // Nothing may leave through the window system's event dispatch.
        if (!m_pending)
            m_pending = std::current_exception();
        endModalLoops();
    }
    m_senders.pop_back();
}

void ControlsHost::raisePendingError()
{
    if (!m_pending)
        return;
    std::exception_ptr pending = std::exchange(m_pending, nullptr);
    std::rethrow_exception(pending);
}

void ControlsHost::endModalLoops()
{
    for (const ModalRun &run : m_modal)
        run.loop->exit();
}

bool ControlsHost::isModal(const ScriptForm *form) const
{
    for (const ModalRun &run : m_modal) {
        if (run.form == form)
            return true;
    }
    return false;
}

void ControlsHost::runModal(ScriptForm *form)
{
    // Modality takes effect only when a window is shown: a form shown with showUnmodal is
    // hidden first.
    if (form->isVisible())
        form->hide();
    QEventLoop loop;
    QPointer<ScriptForm> guard(form);
    const QMetaObject::Connection hidden = connect(form, &ScriptForm::hidden, &loop, &QEventLoop::quit);
    const QMetaObject::Connection destroyed = connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    m_modal.push_back({guard, &loop});
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    form->raise();
    form->activateWindow();
    // The loop ends when the form is hidden or destroyed, or when an event fails; a pending error
    // or a form hidden before the loop started ends it at once.
    if (!m_pending && form->isVisible())
        loop.exec();
    m_modal.pop_back();
    if (guard) {
        disconnect(hidden);
        disconnect(destroyed);
        guard->hide();
        // Modality can only change while the window is hidden; a later showUnmodal is not modal.
        guard->setWindowModality(Qt::NonModal);
    }
}

void ControlsHost::freeObject(QObject *object)
{
    m_objects.removeWithDescendants(object);
    bool inOwnEvent = false;
    for (const QPointer<QObject> &sender : m_senders) {
        if (sender && isSameOrInside(sender, object))
            inOwnEvent = true;
    }
    if (!inOwnEvent) {
        delete object;
        return;
    }
    // Deleting a control inside its own signal would pull it from under the code that sent it.
    if (auto *widget = qobject_cast<QWidget *>(object))
        widget->hide();
    object->deleteLater();
}
