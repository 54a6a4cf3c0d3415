// The installer's host side of the script language: constants, registration and dispatch.
#include "ScriptHost.h"

#include "ScriptHostError.h"
#include "ScriptHostFunctions.h"
#include "ScriptHostTable.h"

ScriptHost::ScriptHost(TCInterpreterEx &interpreter) : m_interpreter(interpreter)
{
    m_interpreter.OnInitialize = [this](TCInterpreterEx &sender) { CInterpreterEx1Initialize(sender); };
    m_interpreter.OnExecuteCustomFunction = [this](TCInterpreterEx &sender, const QByteArray &name,
                                                   TCVarStack &localstack) {
        return CInterpreterEx1ExecuteCustomFunction(sender, name, localstack);
    };
    installBasicScriptFunctions(*this);
}

void ScriptHost::setHandler(const QByteArray &name, Handler handler)
{
    // A handler replaced later is seen by the functions already registered with the old one.
    auto &slot = m_handlers[name];
    if (slot)
        *slot = std::move(handler);
    else
        slot = std::make_shared<Handler>(std::move(handler));
}

void ScriptHost::CInterpreterEx1Initialize(TCInterpreterEx &Sender)
{
    for (const ScriptHostConstant &constant : scriptHostConstants())
        Sender.DefineConstant(constant.name, constant.value);
    // Each function is registered with its handler, so a call reaches it without a search by name.
    for (const ScriptHostFunctionSpec &function : scriptHostFunctions()) {
        const auto handler = m_handlers.constFind(function.name);
        if (handler == m_handlers.constEnd())
            continue;
        const QByteArray name(function.name);
        Sender.RegisterFunction(name, function.resultType, function.params,
                                [this, name, shared = handler.value()](TCVarStack &localstack) {
                                    return run(name, *shared, localstack);
                                });
    }
}

std::optional<TCValue> ScriptHost::CInterpreterEx1ExecuteCustomFunction(TCInterpreterEx &, const QByteArray &name,
                                                                         TCVarStack &localstack)
{
    const auto handler = m_handlers.constFind(name);
    if (handler == m_handlers.constEnd())
        return std::nullopt;
    return run(name, *handler.value(), localstack);
}

// A handler's call: the steps after it run also when it fails; an error is marked with the
// function's name unless it names one already. The result is made in place, never moved.
std::optional<TCValue> ScriptHost::run(const QByteArray &name, const Handler &handler, TCVarStack &localstack)
{
    std::optional<TCValue> result = callHandler(name, handler, localstack);
    afterCall();
    return result;
}

std::optional<TCValue> ScriptHost::callHandler(const QByteArray &name, const Handler &handler, TCVarStack &localstack)
{
    try {
        return handler(localstack);
    } catch (const ScriptHostError &error) {
        afterCall();
        if (!error.function().isEmpty())
            throw;
        throw error.withFunction(name);
    } catch (...) {
        afterCall();
        throw;
    }
}

void ScriptHost::afterCall()
{
    for (const std::function<void()> &step : m_afterCall)
        step();
}
