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
    m_handlers.insert(name, std::move(handler));
}

void ScriptHost::CInterpreterEx1Initialize(TCInterpreterEx &Sender)
{
    for (const ScriptHostConstant &constant : scriptHostConstants())
        Sender.DefineConstant(constant.name, constant.value);
    for (const ScriptHostFunctionSpec &function : scriptHostFunctions()) {
        if (m_handlers.contains(function.name))
            Sender.RegisterFunction(function.name, function.resultType, function.params);
    }
}

std::optional<TCValue> ScriptHost::CInterpreterEx1ExecuteCustomFunction(TCInterpreterEx &, const QByteArray &name,
                                                                         TCVarStack &localstack)
{
    const auto handler = m_handlers.constFind(name);
    if (handler == m_handlers.constEnd())
        return std::nullopt;
    std::optional<TCValue> result;
    try {
        result = handler.value()(localstack);
    } catch (const ScriptHostError &error) {
        afterCall();
        if (!error.function().isEmpty())
            throw;
        throw error.withFunction(name);
    } catch (...) {
        afterCall();
        throw;
    }
    afterCall();
    return result;
}

void ScriptHost::afterCall()
{
    for (const std::function<void()> &step : m_afterCall)
        step();
}
