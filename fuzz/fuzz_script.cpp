// Fuzz target: an install script's text is scanned, parsed, prepared, pre-checked and its main
// run with a step budget. The installer's constants and host functions are there by name and
// type, so scripts written for it pass the pre-check; each host function does nothing and
// gives the empty value of its type (nothing it could do would touch the machine).
#include "FuzzHarness.h"

#include "installer/ScriptHostTable.h"

#include "script/c_interpreter.h"
#include "script/c_parser.h"
#include "script/c_runtime_error.h"
#include "script/c_scanner.h"
#include "script/c_source.h"

namespace {

// Enough for every script of the corpus; an endless loop ends after a few milliseconds.
constexpr qint64 kStepBudget = 20000;

void registerHost(TCInterpreterEx &interpreter)
{
    for (const ScriptHostConstant &constant : scriptHostConstants())
        interpreter.DefineConstant(constant.name, constant.value);
    for (const ScriptHostFunctionSpec &function : scriptHostFunctions())
        interpreter.RegisterFunction(function.name, function.resultType, function.params);
}

std::optional<TCValue> emptyResult(TCInterpreterEx &interpreter, const QByteArray &name)
{
    for (const TCFunction &function : interpreter.FunctionTable()) {
        if (function.Name != name || function.Definition)
            continue;
        switch (function.ResultType) {
        case TCType::Int: return NewIntData(0);
        case TCType::Bool: return NewBoolData(false);
        case TCType::String: return NewStringData(QByteArray());
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::messages().clear();
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TCTokenList tokens;
    try {
        tokens = Scan(SplitScriptLines(text));
    } catch (const TCScanError &) {
        return 0;
    }
    TCSyntaxTree tree;
    if (!Parse(tokens.head(), tree))
        return 0;
    TCInterpreterEx interpreter;
    interpreter.OnInitialize = registerHost;
    interpreter.OnExecuteCustomFunction = [](TCInterpreterEx &sender, const QByteArray &name, TCVarStack &) {
        return emptyResult(sender, name);
    };
    interpreter.Prepare(tree);
    if (!interpreter.PreCheck())
        return 0;
    const TCNode *main = interpreter.FindFunction("main");
    if (!main)
        return 0;
    interpreter.setStepBudget(kStepBudget);
    try {
        interpreter.CallFunction(main, interpreter.Globals());
    } catch (const TCRuntimeError &) {
    }
    interpreter.FreeGlobals();
    return 0;
}
