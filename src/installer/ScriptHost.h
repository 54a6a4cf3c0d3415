// The installer's host side of the script language: it defines the constants, registers the
// host functions that have a handler (in the order of the registration table) and dispatches
// the script's calls to them. The installer's main form adds the window, file and package
// functions with setHandler before the script is prepared.
#pragma once

#include "script/c_interpreter.h"

#include <QHash>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ScriptHost {
public:
    using Handler = std::function<std::optional<TCValue>(TCVarStack &localstack)>;

    // Wires itself to the interpreter's OnInitialize and OnExecuteCustomFunction and installs the
    // functions that need neither a window nor a package.
    explicit ScriptHost(TCInterpreterEx &interpreter);
    ScriptHost(const ScriptHost &) = delete;
    ScriptHost &operator=(const ScriptHost &) = delete;

    // Adds or replaces the handler of a host function of the registration table.
    void setHandler(const QByteArray &name, Handler handler);
    // Adds a step that runs after every host function, also one that failed: it may raise an
    // error that events inside the call left behind, which then takes precedence (it happened
    // first). Steps stay for the host's life and run in the order they were added.
    void addAfterCall(std::function<void()> step) { m_afterCall.push_back(std::move(step)); }
    TCInterpreterEx &interpreter() { return m_interpreter; }

    // The script's random generator: one state per run, starting at 0.
    quint32 &randomState() { return m_randomState; }

    // OnInitialize: the constants, then the functions of the table that have a handler, each
    // registered with it (calls reach it directly).
    void CInterpreterEx1Initialize(TCInterpreterEx &Sender);
    // OnExecuteCustomFunction: a name without a handler does nothing and has no value.
    std::optional<TCValue> CInterpreterEx1ExecuteCustomFunction(TCInterpreterEx &Sender, const QByteArray &name,
                                                                 TCVarStack &localstack);

private:
    std::optional<TCValue> run(const QByteArray &name, const Handler &handler, TCVarStack &localstack);
    // The handler alone; when it fails, the steps after it run before the error leaves.
    std::optional<TCValue> callHandler(const QByteArray &name, const Handler &handler, TCVarStack &localstack);
    void afterCall();

    TCInterpreterEx &m_interpreter;
    QHash<QByteArray, std::shared_ptr<Handler>> m_handlers;
    std::vector<std::function<void()>> m_afterCall;
    quint32 m_randomState = 0;
};
