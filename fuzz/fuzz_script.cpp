// Fuzz target: an install script's text is scanned, parsed, prepared, pre-checked and its main
// run with a step budget, without a host: calls of unknown functions fail the pre-check.
#include "FuzzHarness.h"

#include "script/c_interpreter.h"
#include "script/c_parser.h"
#include "script/c_runtime_error.h"
#include "script/c_scanner.h"
#include "script/c_source.h"

namespace {

// Enough for every script of the corpus; an endless loop ends after a few milliseconds.
constexpr qint64 kStepBudget = 20000;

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
