// The state the control functions share: the object table, the call nodes of events, the modal
// loops that are running and the error an event left behind.
#pragma once

#include "ObjectTable.h"
#include "ScriptControls.h"
#include "script/c_interpreter.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <exception>
#include <vector>

class QEventLoop;
class TKVOrdnerDialog;
class TXML;

class ControlsHost : public QObject {
public:
    ControlsHost(TCInterpreterEx &interpreter, const TXML &package, ObjectTable &objects,
                 TKVOrdnerDialog &folderDialog);
    ~ControlsHost() override;

    TCInterpreterEx &interpreter() { return m_interpreter; }
    const TXML &package() const { return m_package; }
    ObjectTable &objects() { return m_objects; }
    TKVOrdnerDialog &folderDialog() { return m_folderDialog; }

    // Arguments by parameter name.
    QByteArray text(TCVarStack &args, const char *name) { return m_interpreter.GetVarString(args, name, -1); }
    qint32 number(TCVarStack &args, const char *name) { return m_interpreter.GetVarInt(args, name, -1); }
    bool flag(TCVarStack &args, const char *name) { return m_interpreter.GetVarBool(args, name, -1); }

    // The object named by the argument `name`, or null.
    QObject *named(TCVarStack &args) { return instanceNamed(text(args, "name")); }
    QObject *instanceNamed(const QByteArray &name);

    // Calls the script function of the sender's entry with the entry's name. Never throws: an
    // error is kept for raisePendingError and ends the modal loops. Does nothing while an error
    // is pending, for an object without entry, and for a handler that names no function.
    void ObjectEvent(QObject *sender);

    // Shows the form modally and returns when it is hidden or destroyed (or an event failed).
    void runModal(ScriptForm *form);
    bool isModal(const ScriptForm *form) const;
    // Destroys the object with everything inside it and removes their entries. An object whose
    // own event (or one of whose controls' event) is running is hidden now and deleted once
    // that event is over.
    void freeObject(QObject *object);

    // Raises the error an event left behind, once.
    void raisePendingError();

private:
    const TCNode *eventCall(const QByteArray &handler, const QByteArray &name);
    bool namesAFunction(const QByteArray &handler) const;
    void endModalLoops();

    TCInterpreterEx &m_interpreter;
    const TXML &m_package;
    ObjectTable &m_objects;
    TKVOrdnerDialog &m_folderDialog;

    TCSyntaxTree m_callNodes;                  // the call nodes the events run, one per handler and name
    QHash<QByteArray, const TCNode *> m_calls;
    std::exception_ptr m_pending;
    struct ModalRun {
        QPointer<ScriptForm> form;
        QEventLoop *loop;
    };
    std::vector<ModalRun> m_modal;             // innermost last
    std::vector<QPointer<QObject>> m_senders;  // objects whose event is running, innermost last
};

// The halves of the control functions, each adding its handlers to the host.
class ScriptHost;
void installCreationFunctions(ScriptHost &host, ControlsHost &controls);
void installObjectFunctions(ScriptHost &host, ControlsHost &controls);
void installFormFunctions(ScriptHost &host, ControlsHost &controls);
