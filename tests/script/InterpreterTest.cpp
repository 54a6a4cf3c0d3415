// The interpreter through its host interface: preparation, the function table, host functions
// and their stacks, the pre-check, the variable operations by name, dumps and runtime errors.
#include "platform/MessageRecorder.h"
#include "script/c_interpreter.h"
#include "script/c_kinds.h"
#include "script/c_runtime_error.h"
#include "script/c_source.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A prepared script with a host that records its calls. Host functions: "out" (string s) shows
// nothing but records s; "twice" (int i1) returns 2 * i1; "nothing" () returns no value.
class ScriptFixture : public ::testing::Test {
protected:
    // Splits the source into lines, scans and parses it, installs both host callbacks and prepares
    // the interpreter; ASSERT_TRUE only returns from load, so a parse failure skips Prepare. Tests
    // may call load again to prepare the same interpreter with another script.
    void load(const QByteArray &source)
    {
        tokens = Scan(SplitScriptLines(source));
        ASSERT_TRUE(parseProgram(tokens.head(), tree).ok) << source.constData();
        // Prepare runs OnInitialize, so the constant and the host functions exist right after
        // load: alTop reads 1 without any run.
        interpreter.OnInitialize = [this](TCInterpreterEx &sender) {
            sender.DefineConstant("alTop", 1);
            sender.RegisterFunction("out", TCType::Void, {TCInterpreterEx::MakeParam("s", TCType::String)});
            sender.RegisterFunction("twice", TCType::Int, {TCInterpreterEx::MakeParam("i1", TCType::Int)});
            sender.RegisterFunction("nothing", TCType::Void, {});
            // The test hook runs after the three standard registrations, so tests can add
            // functions such as items, grow or inttostr; it must be set before load.
            if (onInitialize)
                onInitialize(sender);
        };
        // Every by-name host call is logged before dispatch. A set onHost replaces the default
        // handling entirely, which is why tests that set it answer "out" themselves.
        interpreter.OnExecuteCustomFunction = [this](TCInterpreterEx &sender, const QByteArray &name,
                                                     TCVarStack &stack) -> std::optional<TCValue> {
            hostCalls << QString::fromLatin1(name);
            if (onHost)
                return onHost(sender, name, stack);
            if (name == "out")
                output << QString::fromLatin1(sender.GetVarString(stack, "s", -1));
            if (name == "twice")
                return NewIntData(2 * sender.GetVarInt(stack, "i1", -1));
            // std::nullopt is the no-value result of a void function.
            return std::nullopt;
        };
        interpreter.Prepare(tree);
    }

    // Finds the named script function and calls it on the globals. EXPECT_TRUE is used because
    // ASSERT macros cannot sit in a function returning a value; a missing function yields an empty
    // TCValue.
    TCValue run(const QByteArray &function = "main")
    {
        const TCNode *definition = interpreter.FindFunction(function);
        EXPECT_TRUE(definition) << function.constData();
        return definition ? interpreter.CallFunction(definition, interpreter.Globals()) : TCValue();
    }

    // Each entry is one box's caption and text joined by "|", so an empty caption starts with "|".
    QStringList captions() const
    {
        return recorder.boxes();
    }

    // Declared first, the recorder is built before and destroyed after the interpreter, so it
    // catches messages from the interpreter's whole life.
    MessageRecorder recorder;
    TCTokenList tokens;
    TCSyntaxTree tree;
    TCInterpreterEx interpreter;
    QStringList output;
    QStringList hostCalls;
    std::function<void(TCInterpreterEx &)> onInitialize;
    // Read at call time, so unlike onInitialize it can be set after load.
    std::function<std::optional<TCValue>(TCInterpreterEx &, const QByteArray &, TCVarStack &)> onHost;
};

// Script functions come first in source order, then host functions in registration order; a script
// "out" and the host "out" both appear. A body given without braces is still a Block.
TEST_F(ScriptFixture, FunctionTableHasScriptFunctionsFirstThenHostFunctions)
{
    load("int f(int a, string b) return a; void main() {} bool out(bool x) return x;");
    QStringList names;
    for (const TCFunction &f : interpreter.FunctionTable())
        names << QString::fromLatin1(f.Name) + QLatin1Char('/') + QString::number(f.ParamCount);
    EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), "f/2 main/0 out/1 out/1 twice/1 nothing/0");
    const TCFunction &f = interpreter.FunctionTable().front();
    EXPECT_EQ(f.ResultType, TCType::Int);
    EXPECT_EQ(f.Params[1].Name, QByteArray("b"));
    EXPECT_EQ(f.Params[1].ParamType, TCType::String);
    EXPECT_TRUE(f.Definition && f.Body);
    EXPECT_EQ(f.Body->Kind, TCKind::Block);
}

// The script's twice runs instead of the host's, so only "out" reaches the host.
TEST_F(ScriptFixture, ScriptFunctionHidesTheHostFunctionOfItsName)
{
    load("int twice(int i1) return 7; void main() { int r; r = twice(1); out(\"x\"); }");
    run();
    EXPECT_EQ(hostCalls.join(QLatin1Char(',')).toStdString(), "out");
}

// twice(3, bump()) and out("x", bump()) never run bump, so g stays 0 and out sees only "x".
TEST_F(ScriptFixture, ExtraArgumentsOfAHostFunctionAreNeverEvaluated)
{
    load("int g; int bump() { g++; return g; } void main() { int r; r = twice(3, bump()); out(\"x\", bump()); }");
    run();
    EXPECT_EQ(interpreter.GetVarInt(interpreter.Globals(), "g", -1), 0);
    EXPECT_EQ(output, QStringList{QStringLiteral("x")});
}

// Each short call shows one message and is skipped, so the host is never called.
TEST_F(ScriptFixture, TooFewArgumentsReportAndSkipTheCall)
{
    load("void main() { twice(); out(); }");
    run();
    EXPECT_TRUE(hostCalls.isEmpty());
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("|Anzahl der Parameter falsch!"),
                                       QStringLiteral("|Anzahl der Parameter falsch!")}));
}

// 2 * 21 = 42; returning the result of the void host function nothing gives a TCValue without a
// value.
TEST_F(ScriptFixture, HostResultsAndMissingValues)
{
    load("int main() { int r; nothing(); r = twice(21); return r; }");
    EXPECT_EQ(run().Int, 42);
    load("int main() { return nothing(); }");
    EXPECT_FALSE(run().hasValue());
}

// b1 in a comes before c1 and before d1 in main, and the check stops there with one message. The
// recorder is cleared so the second, passing check must show nothing of its own.
TEST_F(ScriptFixture, PreCheckNamesOnlyTheFirstMissingFunctionInTreeOrder)
{
    load("void a() { if (b1()) c1(); } void main() { d1(); }");
    EXPECT_FALSE(interpreter.PreCheck());
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Vorprüfung|Funktion b1 nicht gefunden!")});
    recorder.clear();
    load("void main() { out(\"x\"); twice(1); }");
    EXPECT_TRUE(interpreter.PreCheck());
    EXPECT_TRUE(recorder.messages().isEmpty());
}

// FindFunction compares case-sensitively and returns the first definition: child 0 is Main, child
// 1 the first main, and the second main, the one that prints, never runs.
TEST_F(ScriptFixture, FindFunctionIsExactAndFindsNoHostFunction)
{
    load("void Main() {} void main() {} void main() { out(\"second\"); }");
    EXPECT_EQ(interpreter.FindFunction("main"), tree.root()->child(1));
    EXPECT_EQ(interpreter.FindFunction("MAIN"), nullptr);
    EXPECT_EQ(interpreter.FindFunction("out"), nullptr);
    run();
    EXPECT_TRUE(output.isEmpty());   // the first main is the one called
}

// A script global of the constant's name reads 0 and the constant does not replace it; without the
// global the constant's 1 shows.
TEST_F(ScriptFixture, ScriptGlobalDeclaredFirstHidesAConstant)
{
    load("int alTop; void main() {}");
    EXPECT_EQ(interpreter.GetVarInt(interpreter.Globals(), "alTop", -1), 0);
    load("void main() {}");
    EXPECT_EQ(interpreter.GetVarInt(interpreter.Globals(), "alTop", -1), 1);
}

// The host function has only s as a parameter, so "total" and "names", written through its stack,
// reach the globals; index 2 is valid in an array of size 2.
TEST_F(ScriptFixture, HostReadsParametersAndFallsBackToGlobals)
{
    load("int total; string names[]; void main() { out(\"total\"); }");
    onHost = [](TCInterpreterEx &sender, const QByteArray &, TCVarStack &stack) -> std::optional<TCValue> {
        const QByteArray name = sender.GetVarString(stack, "s", -1);
        sender.SetVarInt(stack, name, -1, 12);
        sender.SetArraySize(stack, "names", 2);
        sender.SetVarString(stack, "names", 2, "zwei");
        return std::nullopt;
    };
    run();
    TCVarStack &globals = interpreter.Globals();
    EXPECT_EQ(interpreter.GetVarInt(globals, "total", -1), 12);
    EXPECT_EQ(interpreter.GetArraySize(globals, "names"), 2);
    EXPECT_EQ(interpreter.GetVarString(globals, "names", 2), QByteArray("zwei"));
}

// The returned array has Count 2 but four strings in its storage; assigning it gives list a size
// of 2 with list[2] = "b".
TEST_F(ScriptFixture, HostArrayResultIsCopiedElementWise)
{
    onInitialize = [](TCInterpreterEx &sender) { sender.RegisterFunction("items", TCType::String, {}); };
    onHost = [this](TCInterpreterEx &sender, const QByteArray &name, TCVarStack &stack) -> std::optional<TCValue> {
        if (name == "out") {
            output << QString::fromLatin1(sender.GetVarString(stack, "s", -1));
            return std::nullopt;
        }
        auto elements = std::make_shared<TCArrayStorage>();
        elements->strings = {"", "a", "b", ""};
        TCValue array;
        array.VarType = TCType::String;
        array.IsArray = true;
        array.Count = 2;
        array.Elements = elements;
        return array;
    };
    load("string list[]; void main() { list = items(); out(list[2]); }");
    run();
    EXPECT_EQ(output, QStringList{QStringLiteral("b")});
    EXPECT_EQ(interpreter.GetArraySize(interpreter.Globals(), "list"), 2);
}

// A host calls a script function by building a call node in a tree of its own, here
// clicked("Button1") on a fresh local stack, which prints "Button1!".
TEST_F(ScriptFixture, CallNodeBuiltByTheHostRunsAHandlerWithItsArgument)
{
    load("void clicked(string who) { out(who + \"!\"); } void main() {}");
    TCSyntaxTree own;
    TCNode *call = own.newNode(TCKind::Call, nullptr, "clicked");
    call->append(own.newNode(TCKind::StringLiteral, nullptr, "Button1"));
    TCLocalStack stack(interpreter);
    stack.add("parameter", NewStringData("Button1"));
    interpreter.CallFunction(call, stack.stack());
    EXPECT_EQ(output, QStringList{QStringLiteral("Button1!")});

    // A handler name that no function has reaches the host with an empty stack.
    TCNode *unknown = own.newNode(TCKind::Call, nullptr, "noSuchHandler");
    // The call's result then has no value, and the host's log shows the name.
    onHost = [](TCInterpreterEx &, const QByteArray &, TCVarStack &s) -> std::optional<TCValue> {
        EXPECT_EQ(s.size(), 0u);
        return std::nullopt;
    };
    EXPECT_FALSE(interpreter.CallFunction(unknown, stack.stack()).hasValue());
    EXPECT_TRUE(hostCalls.contains(QStringLiteral("noSuchHandler")));
}

// The host's twice calls handler while main is still running: depth becomes 1 and "nested" is
// printed first, and main's local still holds 5 afterwards, so the nested call leaves the caller's
// frame alone.
TEST_F(ScriptFixture, HostFunctionMayCallBackIntoTheScriptWhileItRuns)
{
    onInitialize = [](TCInterpreterEx &sender) { sender.RegisterFunction("inttostr", TCType::String, {TCInterpreterEx::MakeParam("i1", TCType::Int)}); };
    load("int depth; void handler(string s) { depth++; out(s); } void main() { int local; local = 5; twice(1); out(inttostr(local)); }");
    TCSyntaxTree own;
    TCNode *call = own.newNode(TCKind::Call, nullptr, "handler");
    call->append(own.newNode(TCKind::StringLiteral, nullptr, "nested"));
    onHost = [&](TCInterpreterEx &sender, const QByteArray &name, TCVarStack &stack) -> std::optional<TCValue> {
        if (name == "twice") {
            // Each nested call gets its own local stack, destroyed when the host returns.
            TCLocalStack events(sender);
            sender.CallFunction(call, events.stack());
            return NewIntData(0);
        }
        if (name == "inttostr")
            return NewStringData(QByteArray::number(sender.GetVarInt(stack, "i1", -1)));
        output << QString::fromLatin1(sender.GetVarString(stack, "s", -1));
        return std::nullopt;
    };
    run();
    EXPECT_EQ(output, (QStringList{QStringLiteral("nested"), QStringLiteral("5")}));
    EXPECT_EQ(interpreter.GetVarInt(interpreter.Globals(), "depth", -1), 1);
}

// inner compares an int with a string; column 36 is the "==" of that comparison. The error is
// thrown out through inner and outer, and main then runs normally and returns 3.
TEST_F(ScriptFixture, RuntimeErrorLeavesEveryCallAndTheInterpreterStaysUsable)
{
    load("int inner(int n) { int x; return n == \"a\"; } int outer() { return inner(1); } int main() { return 3; }");
    try {
        run("outer");
        ADD_FAILURE() << "no runtime error";
    } catch (const TCRuntimeError &error) {
        EXPECT_EQ(error.text.toStdString(),
                  "Laufzeitfehler im C-Interpreter:\rParameter in Vergleich nicht kompatibel (Zeile 1, Spalte 36).");
    }
    EXPECT_EQ(run().Int, 3);
}

// Globals are dumped in declaration order with the constant last; both n declarations appear and
// only the first took the 5, and the unassigned bool shows an empty value. DumpStack shows one box
// captioned "Dump".
TEST_F(ScriptFixture, DumpListsEveryVariableAndDeclaredTwins)
{
    load("int n; string s; int n; string list[]; bool b; int a[]; void main() { n = 5; s = \"ab\"; list[2] = \"x\"; a[0] = 7; }");
    run();
    EXPECT_EQ(interpreter.DumpText(interpreter.Globals()).toStdString(),
              "varStack-Dump\r\rn (Wert: 5)\rs (Wert: ab)\rn (Wert: 0)\rlist (Wert: \rx\r\r\r\r\r\r\r\r\r)\r"
              "b (Wert: )\ra (Wert: 7)\ralTop (Wert: 1)\r");
    interpreter.DumpStack(interpreter.Globals());
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages()[0].caption, QStringLiteral("Dump"));
}

// Each operation on the unknown x shows its own message, in call order: three getters, the setter,
// GetArraySize and CopyVariable; the getters return 0, false or empty and the copy has no value.
TEST_F(ScriptFixture, VariableOperationsReportUnknownNames)
{
    load("void main() {}");
    TCVarStack &globals = interpreter.Globals();
    EXPECT_EQ(interpreter.GetVarInt(globals, "x", -1), 0);
    EXPECT_FALSE(interpreter.GetVarBool(globals, "x", -1));
    EXPECT_EQ(interpreter.GetVarString(globals, "x", -1), QByteArray());
    interpreter.SetVarInt(globals, "x", -1, 1);
    EXPECT_EQ(interpreter.GetArraySize(globals, "x"), 0);
    EXPECT_FALSE(interpreter.CopyVariable(globals, "x", -1).hasValue());
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("|FEHLER: Konnte variable x nicht finden!"),
                                       QStringLiteral("|FEHLER: Konnte variable x nicht finden!"),
                                       QStringLiteral("|FEHLER: Konnte variable x nicht finden!"),
                                       QStringLiteral("|Konnte Var x nicht setzen!"),
                                       QStringLiteral("getarraysize|variable x nicht gefunden"),
                                       QStringLiteral("|Konnte Var x nicht kopieren!")}));
}

// An int array declared without a size starts with 100 slots. Resizing keeps int elements but
// clears string ones; growing to 500 makes index 500 valid and index 499 reads 0. None of this
// shows a message.
TEST_F(ScriptFixture, ArraysResizeAsTheirTypeSays)
{
    load("int a[]; string s[]; bool b[]; int n; void main() {}");
    TCVarStack &g = interpreter.Globals();
    EXPECT_EQ(interpreter.GetArraySize(g, "a"), 100);
    interpreter.SetVarInt(g, "a", 2, 20);
    interpreter.SetVarString(g, "s", 2, "zwei");
    interpreter.SetArraySize(g, "a", 3);
    interpreter.SetArraySize(g, "s", 3);
    EXPECT_EQ(interpreter.GetArraySize(g, "a"), 3);
    EXPECT_EQ(interpreter.GetVarInt(g, "a", 2), 20);        // int arrays keep their elements
    EXPECT_EQ(interpreter.GetVarString(g, "s", 2), QByteArray());   // string arrays start afresh
    interpreter.SetArraySize(g, "a", 500);                  // grows beyond the 100 declared slots
    interpreter.SetVarInt(g, "a", 500, 5);
    EXPECT_EQ(interpreter.GetVarInt(g, "a", 500), 5);
    EXPECT_EQ(interpreter.GetVarInt(g, "a", 499), 0);
    interpreter.SetArraySize(g, "n", 4);                    // a scalar only keeps the count
    EXPECT_EQ(interpreter.GetArraySize(g, "n"), 4);
    interpreter.SetVarBool(g, "b", 1, true);
    EXPECT_TRUE(interpreter.GetVarBool(g, "b", 1));
    EXPECT_FALSE(interpreter.GetVarBool(g, "b", 2));
    EXPECT_TRUE(recorder.messages().isEmpty());
}

// "-17" parses to -17, 300 x's are cut to 255 bytes, and an int 2 stored in a bool reads back true
// and as int 1.
TEST_F(ScriptFixture, TypedAccessConvertsBetweenTypes)
{
    load("int n; bool b; string s; void main() {}");
    TCVarStack &g = interpreter.Globals();
    interpreter.SetVarInt(g, "n", -1, 256);
    EXPECT_EQ(interpreter.GetVarString(g, "n", -1), QByteArray("256"));
    EXPECT_FALSE(interpreter.GetVarBool(g, "n", -1));   // first byte of 256 is 0
    interpreter.SetVarString(g, "n", -1, "-17");
    EXPECT_EQ(interpreter.GetVarInt(g, "n", -1), -17);
    interpreter.SetVarString(g, "s", -1, QByteArray(300, 'x'));
    EXPECT_EQ(interpreter.GetVarString(g, "s", -1).size(), 255);
    interpreter.SetVarInt(g, "b", -1, 2);
    EXPECT_TRUE(interpreter.GetVarBool(g, "b", -1));
    EXPECT_EQ(interpreter.GetVarInt(g, "b", -1), 1);
}

// After FreeGlobals n is gone: the read gives 0 and shows the one message.
TEST_F(ScriptFixture, FreeGlobalsEmptiesTheGlobals)
{
    load("int n; void main() { n = 1; }");
    run();
    interpreter.FreeGlobals();
    EXPECT_EQ(interpreter.Globals().size(), 0u);
    EXPECT_EQ(interpreter.GetVarInt(interpreter.Globals(), "n", -1), 0);
    EXPECT_EQ(recorder.messages().size(), 1);
}

// Storage is counted while a run holds it: recursion that keeps a big array in every frame, one
// array grown beyond the budget, strings stored into an array and a host's setArraySize all end
// the run at the place that asked; what the frames held is given back as they unwind.
TEST_F(ScriptFixture, MemoryBudgetEndsTheRunWhereStorageWouldPassIt)
{
    // Column 25 is the "[" of a[999999] in the first two sources, 62 the "[" of a[i] in the loop,
    // and 28 the "(" of grow(), so the host's resize is charged to the call.
    struct Case {
        const char *source;
        const char *where;
    };
    const Case cases[] = {
        {"void f() { string a[]; a[999999] = \"\"; f(); } void main() { f(); }", "Zeile 1, Spalte 25"},
        {"void main() { int a[]; a[999999] = 1; }", "Zeile 1, Spalte 25"},
        {"void main() { string a[]; int i; i = 0; while (i < 99999) { a[i] = \"0123456789012345678901234567890123456789\"; i++; } }",
         "Zeile 1, Spalte 62"},
        {"int g[]; void main() { grow(); }", "Zeile 1, Spalte 28"},
    };
    onInitialize = [](TCInterpreterEx &sender) { sender.RegisterFunction("grow", TCType::Void, {}); };
    // The host grows the global g directly, not through its own stack.
    onHost = [this](TCInterpreterEx &sender, const QByteArray &name, TCVarStack &) -> std::optional<TCValue> {
        if (name == "grow")
            sender.SetArraySize(interpreter.Globals(), "g", 999999);
        return std::nullopt;
    };
    for (const Case &c : cases) {
        load(c.source);
        // 3 << 20 = 3145728 bytes, the "3 MB" that the message names.
        interpreter.setMemoryBudget(qint64(3) << 20);
        try {
            run();
            ADD_FAILURE() << "no runtime error: " << c.source;
        } catch (const TCRuntimeError &error) {
            EXPECT_EQ(error.text.toStdString(), std::string("Laufzeitfehler im C-Interpreter:\rZu viel Speicher belegt "
                                                            "(mehr als 3 MB) (") + c.where + ").")
                << c.source;
        }
        // memoryInUse at 0 after FreeGlobals shows no storage stayed counted after the error.
        interpreter.FreeGlobals();
        EXPECT_EQ(interpreter.memoryInUse(), 0) << c.source;
    }
    // 512 << 20 bytes, 512 MB.
    EXPECT_EQ(TCInterpreterEx::kDefaultMemoryBudget, qint64(512) << 20);
}

// Functions registered after the preparation are found by calls compiled before.
TEST_F(ScriptFixture, FunctionRegisteredLaterIsCalledByCompiledCode)
{
    load("int main() { return late(4); }");
    // late(4) returns 4 + 1 = 5 from onHost, which answers every name here.
    interpreter.RegisterFunction("late", TCType::Int, {TCInterpreterEx::MakeParam("i1", TCType::Int)});
    onHost = [](TCInterpreterEx &sender, const QByteArray &, TCVarStack &stack) -> std::optional<TCValue> {
        return NewIntData(sender.GetVarInt(stack, "i1", -1) + 1);
    };
    EXPECT_EQ(run().Int, 5);
}

// A handler given with the registration is called directly; the by-name host is not asked.
TEST_F(ScriptFixture, HandlerGivenAtRegistrationIsCalledDirectly)
{
    onInitialize = [](TCInterpreterEx &sender) {
        // The handler reads i1 as a string, so 7 arrives as "7" and the result is "a/7"; hostCalls
        // stays empty.
        sender.RegisterFunction("joined", TCType::String,
                                {TCInterpreterEx::MakeParam("s1", TCType::String), TCInterpreterEx::MakeParam("i1", TCType::Int)},
                                [&sender](TCVarStack &stack) -> std::optional<TCValue> {
                                    return NewStringData(sender.GetVarString(stack, "s1", -1) + '/' +
                                                         sender.GetVarString(stack, "i1", -1));
                                });
    };
    load("string main() { return joined(\"a\", 7); }");
    EXPECT_EQ(run().Str, QByteArray("a/7"));
    EXPECT_TRUE(hostCalls.isEmpty());
}

// Parameters are found by name through their first 8 bytes: names that share them, a prefix
// of a parameter's name and a global's name must still find their own variables.
TEST_F(ScriptFixture, HandlerFindsEachParameterByItsWholeName)
{
    QByteArray seen;
    onInitialize = [&seen](TCInterpreterEx &sender) {
        // show("p9", "p8", 7) binds abcdefghX to p9 and abcdefgh to p8; n is the int parameter and
        // hides the global n, while abcdefg and abcdefghY exist only as globals, giving
        // p8|p9|7|g7|gY|.
        sender.RegisterFunction("show", TCType::Void,
                                {TCInterpreterEx::MakeParam("abcdefghX", TCType::String),
                                 TCInterpreterEx::MakeParam("abcdefgh", TCType::String),
                                 TCInterpreterEx::MakeParam("n", TCType::Int)},
                                [&sender, &seen](TCVarStack &stack) -> std::optional<TCValue> {
                                    for (const char *name : {"abcdefgh", "abcdefghX", "n", "abcdefg", "abcdefghY"})
                                        seen += sender.GetVarText(stack, name, -1).text() + '|';
                                    return std::nullopt;
                                });
    };
    load("string abcdefg; string abcdefghY; string n;"
         "void main() { abcdefg = \"g7\"; abcdefghY = \"gY\"; n = \"gn\"; show(\"p9\", \"p8\", 7); }");
    run();
    EXPECT_EQ(seen, QByteArray("p8|p9|7|g7|gY|"));
}

} // namespace

// Three loops never end, down recurses without end, and branch from 1 makes 2^31 - 1 calls; each
// must stop with the step-budget error and leave no steps.
TEST_F(ScriptFixture, StepBudgetEndsEndlessLoopsAndRecursion)
{
    load("void spin() { int i; while (1 == 1) { i = i + 1; } }\n"
         "void count() { int i; for (i = 0; TRUE; i++) { i = i; } }\n"
         "void repeat() { int i; do { i = i + 1; } while (i > 0) }\n"
         "int down(int n) { return down(n + 1); }\n"
         "int deep() { return down(1); }\n"
         "int branch(int n) { if (n > 30) { return 0; } return branch(n + 1) + branch(n + 1); }\n"
         "int wide() { return branch(1); }\n"
         "int main() { int i; int sum; for (i = 0; i < 100; i++) { sum += i; } return sum; }");
    for (const QByteArray function : {"spin", "count", "repeat", "deep", "wide"}) {
        // Reset before each function, because a run that ran out leaves stepsLeft at 0.
        interpreter.setStepBudget(1000);
        try {
            run(function);
            ADD_FAILURE() << function.constData() << " ran past its budget";
        } catch (const TCRuntimeError &error) {
            EXPECT_TRUE(error.text.contains(QStringLiteral("Schrittbudget"))) << error.text.toStdString();
        }
        EXPECT_EQ(interpreter.stepsLeft(), 0);
    }
    // A run within its budget is untouched by it; without one the same loops run to the end.
    interpreter.setStepBudget(102);
    // 0 + 1 + ... + 99 = 4950 fits in a budget of 102; after clearStepBudget the same run has no
    // limit.
    EXPECT_EQ(run().Int, 4950);
    interpreter.clearStepBudget();
    EXPECT_EQ(run().Int, 4950);
}
