// The one way from a script's text to a running main.
#include "ScriptHostRun.h"

#include "ScriptHostError.h"
#include "platform/MessageService.h"
#include "script/c_runtime_error.h"
#include "script/c_source.h"

// m_interpreter is declared before m_host, so it is already constructed when m_host receives it.
ScriptHostRun::ScriptHostRun() : m_host(m_interpreter)
{
}

bool ScriptHostRun::load(const QByteArray &scriptText)
{
    // The flag is cleared first, so after a failed load runMain cannot run a previously loaded
    // script.
    m_loaded = false;
    try {
        m_tokens = Scan(SplitScriptLines(scriptText));
    } catch (const TCScanError &error) {
        showError(QStringLiteral("Fehler"), error.message());
        // A scan error shows two boxes: the scanner's own message, then the general parse failure.
        showError(QStringLiteral("Fatal Error"), QStringLiteral("Parsing failed"));
        return false;
    }
    if (!Parse(m_tokens.head(), m_tree)) {
        showError(QStringLiteral("Fatal Error"), QStringLiteral("Parsing failed"));
        return false;
    }
    // Prepare must come before PreCheck, which checks the prepared tree.
    m_interpreter.Prepare(m_tree);
    if (!m_interpreter.PreCheck()) {
        showError(QStringLiteral("Fatal Error"), QStringLiteral("PreCheck failed"));
        return false;
    }
    m_loaded = true;
    return true;
}

ScriptRunResult ScriptHostRun::runMain()
{
    if (!m_loaded)
        return ScriptRunResult::NotStarted;
    // main is looked up anew on each run.
    const TCNode *main = m_interpreter.FindFunction("main");
    if (!main) {
        showError(QStringLiteral("Fataler Fehler"), QStringLiteral("Main-Funktion nicht gefunden"));
        return ScriptRunResult::NotStarted;
    }
    ScriptRunResult result = ScriptRunResult::Finished;
    try {
        m_interpreter.CallFunction(main, m_interpreter.Globals());
    } catch (const TCRuntimeError &error) {
        showError(QStringLiteral("Fehler"), error.text);
        result = ScriptRunResult::RuntimeError;
    } catch (const ScriptHostError &error) {
        showError(QStringLiteral("Fehler"), error.text());
        result = ScriptRunResult::RuntimeError;
    } catch (const std::exception &error) {
        showError(QStringLiteral("Fehler"), QString::fromLocal8Bit(error.what()));
        result = ScriptRunResult::RuntimeError;
    }
    // The globals are freed after a finished run and after each caught error, so every run starts
    // without them.
    m_interpreter.FreeGlobals();
    return result;
}

ScriptRunResult runScript(ScriptHostRun &run, const QByteArray &scriptText)
{
    if (!run.load(scriptText))
        return ScriptRunResult::NotStarted;
    return run.runMain();
}
